// A save moment lands whole or not at all, even when the game is killed in the middle.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "engine/platform/Log.h"
#include "engine/storage/PrefStore.h"

// Starts a separate writer program on one store file, kills it after a random pause and opens the
// file again, forty times over. The number under "gen" and the mark at the head of the six slots
// must then belong to the same save. The file is kept between rounds, so the number may never go
// back.
extern char** environ;

namespace {

// Gives the writer's process id, or -1 when it could not be started; posix_spawn returns its error
// code directly.
pid_t StartWriter(const std::string& store) {
  std::string program = FORJARIA_CRASH_WRITER;
  char* argv[] = {program.data(), const_cast<char*>(store.c_str()), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  return rc == 0 ? pid : -1;
}

TEST(CrashSafety, KilledWriterLeavesOneWholeGeneration) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> pause(5, 60);
  int64_t last = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t pid = StartWriter(path);
    ASSERT_GT(pid, 0) << "cannot start " << FORJARIA_CRASH_WRITER;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    // Waiting makes sure the writer is gone before the file is opened, and leaves no zombie
    // behind.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    engine::log::ClearLines();
    auto store = engine::OpenSqliteStore(path);
    ASSERT_FALSE(engine::log::Contains("could not be read")) << "round " << round;
    const int64_t gen = store->GetInt("gen");
    EXPECT_GE(gen, last) << "a landed save was lost, round " << round;
    last = gen;
    const std::string mark = "gen=" + std::to_string(gen) + ";";
    for (int slot = 0; slot < 6; ++slot) {
      const std::string key = "slot" + std::to_string(slot);
      // Killed before its first save landed: then no slot may exist either.
      if (gen == 0)
        EXPECT_FALSE(store->HasKey(key));
      else
        EXPECT_TRUE(store->GetString(key).starts_with(mark)) << key << " in round " << round << " at gen " << gen;
    }
  }
  EXPECT_GT(last, 0) << "the writer never landed a save: the test proved nothing";
}

}  // namespace
