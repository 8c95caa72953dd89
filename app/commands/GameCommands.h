#pragma once
// Driver commands that know the game (the engine's driver knows none of its rules).

/// Adds every game command to the driver. Call once, before a script runs.
void RegisterGameCommands();

void RegisterSaveTextCommands();  // SaveTextCommands.cpp
void RegisterBackupCommands();    // BackupCommands.cpp
void RegisterStoreCommands();     // StoreCommands.cpp
void RegisterSmithyCommands();    // SmithyCommands.cpp
/// The games service's commands (ServicesCommands.cpp).
void RegisterServicesCommands();
void RegisterMiningCommands();   // MiningCommands.cpp
void RegisterDungeonCommands();  // DungeonCommands.cpp
void RegisterHistoryCommands();  // HistoryCommands.cpp
void RegisterSoundCommands();    // SoundCommands.cpp
