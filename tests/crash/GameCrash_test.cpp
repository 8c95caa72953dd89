// SIGKILL the game at random moments while it smelts and saves often; every time, the
// store restores, and the record and the inventory come from the same save moment.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

extern char** environ;

namespace {

constexpr int64_t kCopper = 100000;

std::filesystem::path folder() {
  auto dir = std::filesystem::path(FORJARIA_TEST_TMP) / ("crash-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// A game that smelts with fast actions and pauses (saves) every few frames, for ever.
void writeScript(const std::filesystem::path& dir) {
  std::ofstream json(dir / "save.json");
  json << R"({"ores": "{\"jsonList\":[\"{\\\"nome\\\":\\\"Copper\\\",\\\"key\\\":\\\"M0\\\",\\\"quantidade\\\":)" << kCopper
       << R"(,\\\"level\\\":1}\"]}"})";
  std::ofstream script(dir / "loop.drv");
  script << "prefs-import save.json\nclick StartButton\nclick AutoSellToggle\nsend Player Smithing B0\n";
  for (int i = 0; i < 20000; ++i) script << "advance 6 2\npause\nresume\n";
}

pid_t spawnGame(const std::filesystem::path& dir, const std::filesystem::path& store) {
  const std::string exe = FORJARIA_EXE;
  const std::string storeArg = store.string();
  const std::string scriptArg = (dir / "loop.drv").string();
  const std::string logArg = (dir / "game.log").string();
  std::vector<char*> argv = {const_cast<char*>(exe.c_str()), const_cast<char*>("--headless"),
                             const_cast<char*>("--store"), const_cast<char*>(storeArg.c_str()),
                             const_cast<char*>("--script"), const_cast<char*>(scriptArg.c_str()),
                             const_cast<char*>("--log"), const_cast<char*>(logArg.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

}  // namespace

TEST(GameCrash, KilledWhileSavingAlwaysRestoresOneWholeSave) {
  engine::log::SetStderr(false);
  const auto dir = folder();
  writeScript(dir);
  const auto store = dir / "prefs.sqlite";
  std::mt19937 rng(12345);
  int restoredWithBars = 0;
  for (int round = 0; round < 25; ++round) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    const pid_t pid = spawnGame(dir, store);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60 + rng() % 400));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    // Restore as the game does at start.
    engine::World world;
    world.SetStore(engine::OpenSqliteStore(store));
    world.GetClocks().SetManualRealTime(true);
    RegisterGameScenes(world);
    ASSERT_TRUE(world.LoadSceneNow("MainScene"));
    world.Step(0.25);
    if (!world.Store().HasKey("jsonStats")) continue;  // killed before the first save
    engine::log::ClearLines();
    Player::instance->StartGame();
    EXPECT_FALSE(engine::log::Contains("kept aside")) << "round " << round;
    const PlayerStats& stats = *PlayerStats::stats.Get();
    const NewInventario& inv = *PlayerStats::newInventario;
    const int64_t bars = inv.qtdItem("Bronze Bar");
    const int64_t copper = inv.qtdItem("Copper");
    // Two copper a bar: the inventory and the record agree only within one save moment.
    EXPECT_EQ(copper + 2 * bars, kCopper) << "round " << round;
    EXPECT_EQ(static_cast<int64_t>(stats.totalBarrasForjadas), bars) << "round " << round;
    if (bars > 0) ++restoredWithBars;
    world.SetStore(engine::OpenMemoryStore());
  }
  EXPECT_GT(restoredWithBars, 0);
  std::filesystem::remove_all(dir);
}
