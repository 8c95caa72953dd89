// SIGKILL the game at random moments while it smelts and saves often; every time, the
// store restores, and the record and the inventory come from the same save moment.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "tests/crash/CrashHarness.h"

namespace {

constexpr int64_t kCopper = 100000;

// A game that smelts with fast actions and pauses (saves) every few frames, for ever; with
// fullDisk, every other save meets a full disk.
void writeScript(const std::filesystem::path& dir, bool fullDisk) {
  crash::WriteCopperSave(dir, kCopper);
  std::ofstream script(dir / "loop.drv");
  script << "prefs-import save.json\nclick StartButton\nclick AutoSellToggle\nsend Player Smithing B0\n";
  for (int i = 0; i < 20000; ++i) {
    if (fullDisk) script << (i % 2 ? "store-fault none\n" : "store-fault full\n");
    script << "advance 6 2\npause\nresume\n";
  }
}

void KillWhileSaving(bool fullDisk, int rounds) {
  engine::log::SetStderr(false);
  const auto dir = crash::Folder(fullDisk ? "crash-full" : "crash");
  writeScript(dir, fullDisk);
  const auto store = dir / "prefs.sqlite";
  std::mt19937 rng(12345);
  int restoredWithBars = 0;
  for (int round = 0; round < rounds; ++round) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    const pid_t pid = crash::SpawnGame(dir, store, "loop.drv");
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60 + rng() % 400));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    // Restore as the game does at start.
    engine::World world;
    ASSERT_TRUE(crash::LoadGameOn(world, store));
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

}  // namespace

TEST(GameCrash, KilledWhileSavingAlwaysRestoresOneWholeSave) { KillWhileSaving(false, crash::Rounds(25)); }

// Saves that fail on a full disk drop whole: a kill at any moment still finds one whole save.
TEST(GameCrash, KilledWhileTheDiskFillsAndEmptiesRestoresOneWholeSave) { KillWhileSaving(true, crash::Rounds(12)); }
