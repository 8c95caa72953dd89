#include "app/commands/GameCommands.h"

// Each feature adds its commands in a file of its own here and is called from this list.
void RegisterGameCommands() {
  RegisterSaveTextCommands();
  RegisterBackupCommands();
  RegisterStoreCommands();
  RegisterSmithyCommands();
  RegisterServicesCommands();
  RegisterMiningCommands();
  RegisterDungeonCommands();
  RegisterHistoryCommands();
  RegisterSoundCommands();
}
