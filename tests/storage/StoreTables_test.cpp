// Tables beside the preference keys: rows by key in order, left out of the preference
// listing, kept by DeleteAll, and names that could not be identifiers refused.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreTables.h"

namespace {

// Empties and remakes the folder for name before handing it out, so files of an earlier run can't
// leak in. It is left in place afterwards, and two tests using the same name would wipe each
// other's files.
std::filesystem::path FreshFolder(const char* name) {
  auto dir = std::filesystem::path(FORJARIA_TEST_TMP) / "store-tables" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs the same checks on whichever store it is given, which must start without rows in backups.
// It leaves the row x in boards and no preference keys behind.
void Exercise(engine::PrefStore& store) {
  auto tables = engine::OpenStoreTables(store);
  tables->Put("backups", "0002", "b");
  tables->Put("backups", "0001", "a");
  tables->Put("backups", "0002", "b2");
  tables->Put("boards", "x", "it's \"quoted\"; DROP TABLE prefs;");
  using Rows = std::vector<std::pair<std::string, std::string>>;
  // Put in the order 0002, 0001, 0002: rows come back sorted by key, and the second 0002 replaced
  // b with b2 instead of adding a row.
  EXPECT_EQ(tables->Rows("backups"), (Rows{{"0001", "a"}, {"0002", "b2"}}));
  EXPECT_EQ(tables->Get("boards", "x"), "it's \"quoted\"; DROP TABLE prefs;");
  EXPECT_EQ(tables->Get("boards", "y"), std::nullopt);
  EXPECT_TRUE(tables->Rows("nothing").empty());

  store.SetString("k", "v");
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(tables->Rows("backups").size(), 2u) << "deleting the keys leaves the tables";

  EXPECT_EQ(tables->Keys("backups"), (std::vector<std::string>{"0001", "0002"}));
  tables->Delete("backups", "0001");
  EXPECT_EQ(tables->Rows("backups"), (Rows{{"0002", "b2"}}));
  tables->Clear("backups");
  EXPECT_TRUE(tables->Rows("backups").empty());

  // Refusal is silent: Put doesn't throw, and Get then finds nothing. The last name is all
  // lower-case letters but 33 characters long.
  for (const char* bad :
       {"", "Backups", "1st", "a b", "x\"; DROP TABLE prefs; --", "abcdefghijabcdefghijabcdefghijabc"}) {
    tables->Put(bad, "k", "v");
    EXPECT_FALSE(tables->Get(bad, "k")) << bad;
  }
}

TEST(StoreTables, InMemory) {
  auto store = engine::OpenMemoryStore();
  Exercise(*store);
}

TEST(StoreTables, InTheStoreFileAndKeptAcrossOpenings) {
  const auto file = FreshFolder("sqlite") / "prefs.sqlite";
  {
    auto store = engine::OpenSqliteStore(file);
    Exercise(*store);
    engine::OpenStoreTables(*store)->Put("boards", "kept", "1");
  }
  auto store = engine::OpenSqliteStore(file);
  EXPECT_EQ(engine::OpenStoreTables(*store)->Get("boards", "kept"), "1");
  EXPECT_TRUE(store->Entries().empty());
}

}  // namespace
