// A disk that fills up (or fails) under the store during play: the save moment fails whole
// and says why, its rollback runs once and cleanly, and the next moment saves again.

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreFaults.h"
#include "engine/storage/StoreTables.h"

namespace {

// The fault for one test, lifted however the test ends.
struct Fault {
  explicit Fault(engine::StoreFault f) { engine::SetStoreFault(f); }
  ~Fault() { engine::SetStoreFault(engine::StoreFault::None); }
};

void SaveGeneration(engine::PrefStore& store, int64_t gen) {
  engine::SaveMoment moment(store);
  store.SetInt("gen", gen);
  // A text of a few pages, as a real save's lists are.
  store.SetString("ores", std::string(20000, static_cast<char>('a' + gen % 26)));
}

}  // namespace

TEST(FullDisk, AFailedMomentSaysWhyKeepsTheLastSaveAndTheNextMomentSavesAgain) {
  const struct {
    engine::StoreFault fault;
    const char* reason;
  } cases[] = {
      {engine::StoreFault::DiskFull, "no space left on the disk"},
      {engine::StoreFault::DiskError, "the disk reported an error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    TempFolder folder;
    const auto path = folder / "prefs.sqlite";
    auto store = engine::OpenSqliteStore(path);
    SaveGeneration(*store, 1);
    EXPECT_EQ(store->SaveProblem(), "");
    engine::log::ClearLines();
    {
      Fault fault(c.fault);
      SaveGeneration(*store, 2);
      EXPECT_EQ(store->SaveProblem(), c.reason);
      EXPECT_TRUE(engine::log::Contains(std::string("could not be saved (") + c.reason + ")"));
      // SQLite rolls a moment whose commit failed back by itself: one more ROLLBACK would fail.
      EXPECT_FALSE(engine::log::Contains("ROLLBACK failed"));
      EXPECT_FALSE(engine::log::Contains("no transaction is active"));
      EXPECT_EQ(store->GetInt("gen"), 1) << "the store holds the last moment that landed";
      SaveGeneration(*store, 3);  // still full: fails again, alike
      EXPECT_EQ(store->SaveProblem(), c.reason);
    }
    SaveGeneration(*store, 4);
    EXPECT_EQ(store->SaveProblem(), "");
    EXPECT_TRUE(engine::log::Contains("the game is saved again"));
    store.reset();
    auto again = engine::OpenSqliteStore(path);
    EXPECT_EQ(again->GetInt("gen"), 4);
    EXPECT_EQ(again->GetString("ores"), std::string(20000, 'e'));
  }
}

TEST(FullDisk, AMomentRolledBackByAnExceptionIsNotSaved) {
  TempFolder folder;
  auto store = engine::OpenSqliteStore(folder / "prefs.sqlite");
  SaveGeneration(*store, 1);
  try {
    engine::SaveMoment moment(*store);
    store->SetInt("gen", 2);
    throw std::runtime_error("a hook failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store->GetInt("gen"), 1);
  EXPECT_EQ(store->SaveProblem(), "the save was interrupted");
  SaveGeneration(*store, 3);
  EXPECT_EQ(store->SaveProblem(), "");
}

// A row of a table of its own (a backup, a leaderboard) that cannot be written says why, as a
// failed save moment does, and the rows already there stay.
TEST(FullDisk, ATableRowThatCannotBeWrittenSaysWhyAndTheRowsThereStay) {
  const struct {
    engine::StoreFault fault;
    const char* reason;
  } cases[] = {
      {engine::StoreFault::DiskFull, "no space left on the disk"},
      {engine::StoreFault::DiskError, "the disk reported an error"},
  };
  using Rows = std::vector<std::pair<std::string, std::string>>;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    TempFolder folder;
    auto store = engine::OpenSqliteStore(folder / "prefs.sqlite");
    auto tables = engine::OpenStoreTables(*store);
    ASSERT_EQ(tables->Put("backups", "1", "kept"), "");
    {
      Fault fault(c.fault);
      EXPECT_EQ(tables->Put("backups", "2", std::string(20000, 'x')), c.reason);
      EXPECT_EQ(tables->Put("backups", "1", "changed"), c.reason);
      EXPECT_EQ(tables->Put("boards", "x", "1"), c.reason) << "a table made on first use";
    }
    EXPECT_EQ(tables->Rows("backups"), (Rows{{"1", "kept"}}));
    EXPECT_EQ(tables->Put("backups", "2", "landed"), "");
    EXPECT_EQ(tables->Rows("backups"), (Rows{{"1", "kept"}, {"2", "landed"}}));
  }
  // Refused names say so in memory and in the file alike.
  TempFolder folder;
  auto file = engine::OpenSqliteStore(folder / "prefs.sqlite");
  auto memory = engine::OpenMemoryStore();
  for (engine::PrefStore* store : {file.get(), memory.get()})
    EXPECT_EQ(engine::OpenStoreTables(*store)->Put("Bad name", "k", "v"), "the table name is refused");
}
