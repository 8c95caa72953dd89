// SIGKILL the game at a random moment after 35 s of play, without any pause: the autosave
// has kept at least the first 30 s, and the store restores whole.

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
#include <thread>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

extern char** environ;

namespace {

std::filesystem::path folder() {
  auto dir = std::filesystem::path(FORJARIA_TEST_TMP) / ("autosave-crash-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Smelts bronze (5.5 s a unit, six bars) for 35 s, says so on a marker file, then plays on.
void writeScript(const std::filesystem::path& dir) {
  std::ofstream json(dir / "save.json");
  json << R"({"ores": "{\"jsonList\":[\"{\\\"nome\\\":\\\"Copper\\\",\\\"key\\\":\\\"M0\\\",\\\"quantidade\\\":100000,\\\"level\\\":1}\"]}"})";
  std::ofstream script(dir / "play.drv");
  script << "prefs-import save.json\nclick StartButton\nclick AutoSellToggle\nsend Player Smithing B0\n"
         << "advance 35 10\necho played\n";
  for (int i = 0; i < 2000; ++i) script << "advance 60 10\n";
}

pid_t spawnGame(const std::filesystem::path& dir, const std::filesystem::path& store) {
  const std::string exe = FORJARIA_EXE, storeArg = store.string(), scriptArg = (dir / "play.drv").string(),
                    logArg = (dir / "game.log").string(), outArg = (dir / "out.txt").string();
  std::vector<char*> argv = {const_cast<char*>(exe.c_str()),       const_cast<char*>("--headless"),
                             const_cast<char*>("--store"),         const_cast<char*>(storeArg.c_str()),
                             const_cast<char*>("--script"),        const_cast<char*>(scriptArg.c_str()),
                             const_cast<char*>("--log"),           const_cast<char*>(logArg.c_str()),
                             nullptr};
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

bool played(const std::filesystem::path& dir) {
  std::ifstream f(dir / "out.txt");
  std::string line;
  while (std::getline(f, line))
    if (line == "played") return true;
  return false;
}

}  // namespace

TEST(AutoSaveCrash, KilledAfterThirtyFiveSecondsKeepsTheFirstThirty) {
  engine::log::SetStderr(false);
  const auto dir = folder();
  writeScript(dir);
  const auto store = dir / "prefs.sqlite";
  std::mt19937 rng(2026);
  for (int round = 0; round < 8; ++round) {
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(store.string() + suffix);
    const pid_t pid = spawnGame(dir, store);
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 3000 && !played(dir); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(played(dir)) << "round " << round;
    std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 150));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    engine::World world;
    world.SetStore(engine::OpenSqliteStore(store));
    world.GetClocks().SetManualRealTime(true);
    RegisterGameScenes(world);
    ASSERT_TRUE(world.LoadSceneNow("MainScene"));
    world.Step(0.25);
    ASSERT_TRUE(world.Store().HasKey("jsonStats")) << "round " << round << ": no autosave";
    engine::log::ClearLines();
    Player::instance->StartGame();
    EXPECT_FALSE(engine::log::Contains("kept aside")) << "round " << round;
    const int64_t bars = PlayerStats::newInventario->qtdItem("Bronze Bar");
    // 30 s of smelting at 5.5 s a unit: five units of six bars at least.
    EXPECT_GE(bars, 30) << "round " << round;
    EXPECT_EQ(PlayerStats::newInventario->qtdItem("Copper") + 2 * bars, 100000) << "round " << round;
    world.SetStore(engine::OpenMemoryStore());
  }
  std::filesystem::remove_all(dir);
}
