// Driver commands for the smithy and the equipment: what a tester reads off the record.
//   status KEY               an attribute's effective value as the rules read it (base, the
//                            resets' share and the tool's bonus): prints "status forca 12"
//   expect-status KEY VALUE  fails unless it is VALUE (a record member: expect-stat)
//   held NAME                prints how many of an item the inventory holds ("held Bronze Bar 30")
//   expect-held COUNT NAME   fails unless the inventory holds COUNT of NAME
//   equipped                 prints the tool in use and its bonuses
//   expect-equipped [NAME]   fails unless NAME is the tool in use (nothing: none)

#include <ostream>
#include <string>

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "game/state/PlayerStats.h"

namespace {

PlayerStats& record() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) throw engine::CommandError("no player record in this scene");
  return *stats;
}

int64_t statusOf(const std::string& key) { return record().GetStatus(key); }

int64_t heldOf(const std::string& name) {
  record();
  return PlayerStats::newInventario ? PlayerStats::newInventario->qtdItem(name) : 0;
}

}  // namespace

void RegisterSmithyCommands() {
  using engine::Args;
  using engine::CommandError;
  using engine::Driver;
  using engine::World;
  Driver::AddCommand("status", [](World&, Args& args, std::ostream& out) {
    const std::string key = args.Word("an attribute key");
    args.End();
    out << "status " << key << " " << statusOf(key) << "\n";
  });
  Driver::AddCommand("expect-status", [](World&, Args& args, std::ostream&) {
    const std::string key = args.Word("an attribute key");
    const std::string want = args.Word("a value");
    args.End();
    if (const int64_t got = statusOf(key); std::to_string(got) != want)
      throw CommandError(key + " is " + std::to_string(got) + ", not " + want);
  });
  Driver::AddCommand("held", [](World&, Args& args, std::ostream& out) {
    const std::string name = args.Rest("an item name");
    out << "held " << name << " " << heldOf(name) << "\n";
  });
  Driver::AddCommand("expect-held", [](World&, Args& args, std::ostream&) {
    const uint64_t want = engine::Count(args.Word("a count"), "count");
    const std::string name = args.Rest("an item name");
    if (const int64_t got = heldOf(name); got < 0 || static_cast<uint64_t>(got) != want)
      throw CommandError("holds " + std::to_string(got) + " of " + engine::Quoted(name) + ", not " +
                         std::to_string(want));
  });
  Driver::AddCommand("equipped", [](World&, Args& args, std::ostream& out) {
    args.End();
    const PlayerStats& s = record();
    out << "equipped " << (s.pickaxeEquipada.empty() ? "(nothing)" : s.pickaxeEquipada) << " forca " << s.forcaExtra
        << " destreza " << s.destrezaExtra << "\n";
  });
  Driver::AddCommand("expect-equipped", [](World&, Args& args, std::ostream&) {
    const std::string want = args.RestOrEmpty();
    if (const std::string& got = record().pickaxeEquipada; got != want)
      throw CommandError("the tool in use is " + engine::Quoted(got) + ", not " + engine::Quoted(want));
  });
}
