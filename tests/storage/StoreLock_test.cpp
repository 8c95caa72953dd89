// One game per store: a second taker is refused until the first lets go or dies.

#include "engine/storage/StoreLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Tries to take the lock on store and gives back the refusal's text, or "" when the lock was free.
// In the free case second is gone before the return, so the probe itself leaves nothing held.
std::string RefusalOf(const fs::path& store) {
  try {
    engine::StoreLock second(store);
  } catch (const engine::StoreRefused& e) {
    return e.what();
  }
  return "";
}

TEST(StoreLock, SecondTakerIsRefusedUntilTheFirstLetsGo) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  {
    engine::StoreLock first(store);
    const std::string line = RefusalOf(store);
    EXPECT_NE(line.find("in use by another copy of the game"), std::string::npos) << line;
    EXPECT_NE(line.find(store.string()), std::string::npos) << line;
  }
  EXPECT_EQ(RefusalOf(store), "");
}

TEST(StoreLock, AKilledHolderReleasesIt) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The holder has to be a process of its own: SIGKILL runs no destructors, so only the end of the
  // process can free the lock.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::StoreLock held(store);
    (void)!write(ready[1], "x", 1);
    pause();
    _exit(0);
  }
  char c;
  // Blocks until the child's byte arrives, which it sends only after taking the lock; probing
  // earlier could find the store still free.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_NE(RefusalOf(store), "");
  kill(child, SIGKILL);
  // Waits until the child is really gone: kill only sends the signal, and a probe right after it
  // could still be refused.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(RefusalOf(store), "");
  close(ready[0]);
  close(ready[1]);
}

TEST(StoreLock, ARefusedStoreLeavesNoLockFileBehind) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  fs::create_directory(store);  // not a file: refused
  EXPECT_THROW(engine::OpenLockedSqliteStore(store, engine::SqliteSync::Full), engine::StoreRefused);
  // += extends the file name itself, giving prefs.sqlite.lock beside the store; / would look
  // inside it.
  EXPECT_FALSE(fs::exists(fs::path(store) += ".lock"));
  // A lock file that was there already stays.
  std::ofstream(fs::path(store) += ".lock") << "";
  EXPECT_THROW(engine::OpenLockedSqliteStore(store, engine::SqliteSync::Full), engine::StoreRefused);
  EXPECT_TRUE(fs::exists(fs::path(store) += ".lock"));
}

TEST(StoreLock, LockedStoreOpensAndHoldsTheLockWhileKept) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  {
    engine::LockedStore locked = engine::OpenLockedSqliteStore(store, engine::SqliteSync::Full);
    locked.opened.store->SetInt("gen", 1);
    EXPECT_NE(RefusalOf(store), "");
  }
  EXPECT_EQ(RefusalOf(store), "");
}

}  // namespace
