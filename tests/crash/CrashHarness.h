#pragma once
// What the crash tests share: a game run as its own process on a driver script, to be
// killed, and the store it leaves read back the way the game's start reads it.

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/storage/SqliteStore.h"
#include "game/scenes/GameScenes.h"

extern char** environ;

namespace crash {

/// The rounds a crash test runs: usual, or FORJARIA_CRASH_ROUNDS for a long run by hand
/// (a few hundred kills under the sanitizers; not in CI).
inline int Rounds(int usual) {
  const char* v = std::getenv("FORJARIA_CRASH_ROUNDS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : usual;
}

/// A new empty folder of this test process under the build's test folder.
inline std::filesystem::path Folder(const std::string& name) {
  auto dir = std::filesystem::path(FORJARIA_TEST_TMP) / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

/// save.json in dir, for the driver's prefs-import: a bag holding copper ore only.
inline void WriteCopperSave(const std::filesystem::path& dir, int64_t copper) {
  std::ofstream(dir / "save.json")
      << R"({"ores": "{\"jsonList\":[\"{\\\"nome\\\":\\\"Copper\\\",\\\"key\\\":\\\"M0\\\",\\\"quantidade\\\":)"
      << copper << R"(,\\\"level\\\":1}\"]}"})";
}

/// Starts the game headless in dir on store and the driver script dir/script, its log in
/// dir/game.log, its output to out (stderr dropped); the child's pid, or -1.
inline pid_t SpawnGame(const std::filesystem::path& dir, const std::filesystem::path& store, const std::string& script,
                       const std::filesystem::path& out = "/dev/null") {
  const std::string exe = FORJARIA_EXE, storeArg = store.string(), scriptArg = (dir / script).string(),
                    logArg = (dir / "game.log").string(), outArg = out.string();
  std::vector<char*> argv = {
      const_cast<char*>(exe.c_str()),      const_cast<char*>("--headless"),   const_cast<char*>("--store"),
      const_cast<char*>(storeArg.c_str()), const_cast<char*>("--script"),     const_cast<char*>(scriptArg.c_str()),
      const_cast<char*>("--log"),          const_cast<char*>(logArg.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outArg.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

/// Opens store in world and loads the game's scene up to its title screen, as a start does.
inline bool LoadGameOn(engine::World& world, const std::filesystem::path& store) {
  world.SetStore(engine::OpenSqliteStore(store));
  world.GetClocks().SetManualRealTime(true);
  RegisterGameScenes(world);
  if (!world.LoadSceneNow("MainScene")) return false;
  world.Step(0.25);
  return true;
}

}  // namespace crash
