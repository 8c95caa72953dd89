// Driver command for trying the game on a failing disk: `store-fault full` makes every write
// to the store fail as on a full disk, `store-fault error` as on a failing one, and
// `store-fault none` lets writes through again.

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/storage/StoreFaults.h"

namespace {

void storeFaultCommand(engine::World&, engine::Args& args, std::ostream&) {
  const std::string what = args.Word("full, error or none");
  args.End();
  if (what == "full")
    engine::SetStoreFault(engine::StoreFault::DiskFull);
  else if (what == "error")
    engine::SetStoreFault(engine::StoreFault::DiskError);
  else if (what == "none")
    engine::SetStoreFault(engine::StoreFault::None);
  else
    throw engine::CommandError("expected full, error or none, got \"" + what + "\"");
}

}  // namespace

void RegisterStoreCommands() { engine::Driver::AddCommand("store-fault", storeFaultCommand); }
