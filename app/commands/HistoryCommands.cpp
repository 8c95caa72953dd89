// Driver command for the income history: `history` prints every entry, oldest first, as
// {"minutes":[{"t":…,"gold":N,"xp":N,"away":false}, …]} (a time away with its "seconds").

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "game/session/IncomeRecorder.h"
#include "game/state/IncomeHistory.h"

namespace {

void historyCommand(engine::World& world, engine::Args& args, std::ostream& out) {
  args.End();
  if (const IncomeRecorder* live = IncomeRecorder::instance.Get()) {
    out << live->History().Json() << '\n';
    return;
  }
  // Another scene (the dungeon): what the table holds.
  IncomeHistory stored;
  stored.Load(world.Tables());
  out << stored.Json() << '\n';
}

}  // namespace

void RegisterHistoryCommands() { engine::Driver::AddCommand("history", historyCommand); }
