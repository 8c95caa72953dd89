// Driver commands for checking the player record in play and in the store:
//   expect-member MEMBER VALUE          the live record's member (its JSON text) is VALUE
//   expect-stored-member MEMBER VALUE   the same for the record stored under "jsonStats"
//   deposits                          the slot manager's records, one JSON line

#include <string>

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "game/mining/ActionStats.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/state/PlayerStats.h"

namespace {

void expectMember(const std::string& text, const std::string& member, const std::string& want) {
  const auto value = engine::json::Parse(text);
  if (!value || !value->is_object()) throw engine::CommandError("no record to read");
  const auto it = value->find(member);
  if (it == value->end()) throw engine::CommandError("the record has no member " + engine::Quoted(member));
  const std::string got = it->dump();
  if (got != want) throw engine::CommandError(member + ": expected " + want + ", got " + got);
}

void expectStat(engine::World&, engine::Args& args, std::ostream&) {
  const std::string member = args.Word("a MEMBER and a VALUE");
  const std::string want = args.Rest("a VALUE");
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) throw engine::CommandError("no player record in this scene");
  expectMember(engine::json::ToText(*stats), member, want);
}

void expectStoredStat(engine::World& world, engine::Args& args, std::ostream&) {
  const std::string member = args.Word("a MEMBER and a VALUE");
  const std::string want = args.Rest("a VALUE");
  expectMember(world.Store().GetString("jsonStats", ""), member, want);
}

void deposits(engine::World& world, engine::Args& args, std::ostream& out) {
  args.End();
  for (engine::SceneObject* top : world.Roots())
    if (auto* m = top->GetComponentInTree<ManageActionBoxes>()) {
      out << ActionStats::ToStoredText(m->actionStats.actionsDisponiveis) << '\n';
      return;
    }
  throw engine::CommandError("no deposit list in this scene");
}

}  // namespace

void RegisterMiningCommands() {
  engine::Driver::AddCommand("expect-member", expectStat);
  engine::Driver::AddCommand("expect-stored-member", expectStoredStat);
  engine::Driver::AddCommand("deposits", deposits);
}
