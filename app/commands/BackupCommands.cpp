// Driver commands for the rolling backups: `backups` prints the generations as a JSON list,
// newest first; `restore-backup N` restores entry N of that list (the driver confirms by
// itself), before or after the start.

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "game/session/Backups.h"

namespace {

void backupsCommand(engine::World& world, engine::Args& args, std::ostream& out) {
  args.End();
  out << Backups::ListJson(world) << '\n';
}

void restoreCommand(engine::World& world, engine::Args& args, std::ostream& out) {
  const uint64_t n = engine::Count(args.Word("a backup number"), "backup number");
  args.End();
  if (n < 1 || n > Backups::List(world).size())
    throw engine::CommandError("no backup " + std::to_string(n) + " (see `backups`)");
  std::string why;
  if (!Backups::Restore(world, static_cast<int>(n), true, &why))
    throw engine::CommandError("backup " + std::to_string(n) + " cannot be restored: " + why);
  out << "restored backup " << n << '\n';
}

}  // namespace

void RegisterBackupCommands() {
  engine::Driver::AddCommand("backups", backupsCommand);
  engine::Driver::AddCommand("restore-backup", restoreCommand);
}
