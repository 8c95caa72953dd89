// SIGKILL the game at a random moment after 35 s of play, without any pause: the autosave
// has kept at least the first 30 s, and the store restores whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/Log.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "tests/crash/CrashHarness.h"

namespace {

// Smelts bronze (5.5 s a unit, six bars) for 35 s, says so on stdout, then plays on.
void writeScript(const std::filesystem::path& dir) {
  crash::WriteCopperSave(dir, 100000);
  std::ofstream script(dir / "play.drv");
  script << "prefs-import save.json\nclick StartButton\nclick AutoSellToggle\nsend Player Smithing B0\n"
         << "advance 35 10\necho played\n";
  for (int i = 0; i < 2000; ++i) script << "advance 60 10\n";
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
  const auto dir = crash::Folder("autosave-crash");
  writeScript(dir);
  const auto store = dir / "prefs.sqlite";
  std::mt19937 rng(2026);
  for (int round = 0; round < crash::Rounds(8); ++round) {
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(store.string() + suffix);
    const pid_t pid = crash::SpawnGame(dir, store, "play.drv", dir / "out.txt");
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 3000 && !played(dir); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(played(dir)) << "round " << round;
    std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 150));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    engine::World world;
    ASSERT_TRUE(crash::LoadGameOn(world, store));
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
