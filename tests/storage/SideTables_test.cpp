// Side tables: texts beside the keys, in the same file and save moments, that listings and
// DeleteAll of the keys never touch.

#include <gtest/gtest.h>

#include <stdexcept>

#include "TempFolder.h"
#include "engine/platform/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/SqliteStore.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The parameter picks the backend: true for SQLite, false for memory.
class SideTables : public ::testing::TestWithParam<bool> {
 protected:
  // Called once per test, after the fixture is built. The store is a local of the test, so it is
  // destroyed before folder.
  std::unique_ptr<engine::PrefStore> Open() {
    return GetParam() ? engine::OpenSqliteStore(folder / "prefs.sqlite") : engine::OpenMemoryStore();
  }
  TempFolder folder;
};

TEST_P(SideTables, KeptApartFromTheKeys) {
  auto store = Open();
  EXPECT_EQ(store->GetTableText("boards", "gold", "none"), "none");  // never written: no complaint
  EXPECT_TRUE(store->TableTexts("boards").empty());
  store->SetString("jsonStats", "{}");
  store->SetTableText("boards", "gold", "120");
  store->SetTableText("boards", "axe", "3");
  // A second write to the same key replaces the first, so the listing below has one "gold",
  // holding 150.
  store->SetTableText("boards", "gold", "150");
  // The same key in another table is a separate text and must not show up in "boards".
  store->SetTableText("other", "gold", "x");
  EXPECT_EQ(store->GetTableText("boards", "gold"), "150");
  // Listed by key, not by time of writing: "axe" comes first although "gold" was written before
  // it.
  EXPECT_EQ(store->TableTexts("boards"), (Texts{{"axe", "3"}, {"gold", "150"}}));
  // The one entry is "jsonStats"; the four writes to side tables add none.
  ASSERT_EQ(store->Entries().size(), 1u);
  EXPECT_FALSE(store->HasKey("gold"));

  store->DeleteAll();
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_EQ(store->GetTableText("boards", "gold"), "150");
}

TEST_P(SideTables, WritesLandWithTheirSaveMomentOrNotAtAll) {
  auto store = Open();
  {
    // The braces end this moment, and so commit "1", before the next one begins.
    engine::SaveMoment moment(*store);
    store->SetTableText("boards", "gold", "1");
  }
  try {
    engine::SaveMoment moment(*store);
    store->SetTableText("boards", "gold", "2");
    store->SetString("jsonStats", "{}");
    // One moment covers a side table and a key, so both writes go together: "gold" returns to the
    // committed "1" and "jsonStats" was never there.
    throw std::runtime_error("crash in the middle of a save");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store->GetTableText("boards", "gold"), "1");
  EXPECT_FALSE(store->HasKey("jsonStats"));
}

TEST_P(SideTables, OnlyPlainNamesNameATable) {
  auto store = Open();
  engine::log::ClearLines();
  // SQL cannot bind a table name as a parameter, so a name has to be checked before it becomes
  // part of a statement. "prefs" is well formed but holds the keys, and "sqlite_master" is
  // SQLite's own schema table; the others are empty, start with a digit or contain spaces or
  // punctuation.
  for (const char* bad : {"", "prefs", "sqlite_master", "1boards", "boards; DROP TABLE prefs", "bo\"ards", "bo ards"}) {
    EXPECT_FALSE(engine::IsTableName(bad)) << bad;
    // A bad name does not throw: the write is dropped and logged, and the read gives the default.
    store->SetTableText(bad, "k", "v");
    EXPECT_EQ(store->GetTableText(bad, "k", "none"), "none") << bad;
  }
  EXPECT_TRUE(engine::log::Contains("not a table name"));
  store->SetString("k", "kept");
  EXPECT_EQ(store->GetString("k"), "kept");  // the keys' table is untouched
  EXPECT_TRUE(engine::IsTableName("leaderboards"));
  EXPECT_TRUE(engine::IsTableName("Settings_2"));
}

TEST(SqliteSideTables, LastAcrossRuns) {
  TempFolder folder;
  const auto path = folder / "prefs.sqlite";
  // The temporary store is destroyed at the end of this statement, so the next line opens the file
  // as a new run would.
  engine::OpenSqliteStore(path)->SetTableText("leaderboards", "resets", "-3");
  auto store = engine::OpenSqliteStore(path);
  EXPECT_EQ(store->GetTableText("leaderboards", "resets"), "-3");
  EXPECT_TRUE(store->Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, SideTables, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

}  // namespace
