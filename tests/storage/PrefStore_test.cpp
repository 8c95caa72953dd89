// The behaviours every store backend shares, run against each of them.

#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

#include "TempFolder.h"
#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"

namespace {

using engine::PrefStore;

// One way to open a store: name becomes the suffix of the test's name, and open gets a path that a
// backend without a file may ignore.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const std::filesystem::path&)> open;
};

// googletest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Backend& param, std::ostream* os) { *os << param.name; }

const Backend kBackends[] = {
    {"Memory", [](const std::filesystem::path&) { return engine::OpenMemoryStore(); }},
    {"Sqlite", [](const std::filesystem::path& p) { return engine::OpenSqliteStore(p); }},
    {"SqliteNormalSync",
     [](const std::filesystem::path& p) { return engine::OpenSqliteStore(p, engine::SqliteSync::Normal); }},
};

// Every TEST_P below runs once per entry of kBackends, with a fresh fixture and so a fresh store,
// which is why tests may assume it starts empty.
class StoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override { engine::log::ClearLines(); }

  // Keeps the order Entries gives, so comparing the result checks order and duplicates as well as
  // presence.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& e : store->Entries()) keys.push_back(e.key);
    return keys;
  }

  // Must stay declared before store: members are built in this order and destroyed in reverse, so
  // the folder exists before the store opens in it and outlasts it.
  TempFolder folder;
  std::unique_ptr<PrefStore> store = GetParam().open(folder / "prefs.sqlite");
};

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::ValuesIn(kBackends),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(StoreTest, ReadsBackWhatWasWritten) {
  // The length 10 is spelled out because a string built from the bare literal would end at the
  // NUL, after 3 characters.
  const std::string texts[] = {"", "plain", "Ação ⚒", std::string("nul\0inside", 10), std::string(100000, 'x')};
  for (const auto& text : texts) {
    store->SetString("k", text);
    EXPECT_EQ(store->GetString("k", "default"), text);
  }
  const int64_t numbers[] = {0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  for (const int64_t number : numbers) {
    store->SetInt("k", number);
    EXPECT_EQ(store->GetInt("k", 5), number);
  }
  // SetUp cleared the log, so any line here came from opening the store or from these round trips,
  // none of which should complain.
  EXPECT_TRUE(engine::log::Lines().empty());
}

TEST_P(StoreTest, KindsDoNotCross) {
  store->SetString("text", "12");
  store->SetInt("number", 12);
  // The text "12" is not parsed as 12, nor is the number 12 turned into text below: a value of the
  // other kind reads as the caller's default, as an absent key does.
  EXPECT_EQ(store->GetInt("text", -7), -7);
  EXPECT_EQ(store->GetString("number", "d"), "d");
  EXPECT_TRUE(store->HasKey("text"));
  EXPECT_TRUE(store->HasKey("number"));
  EXPECT_FALSE(store->HasKey("absent"));
  EXPECT_EQ(store->GetString("absent", "d"), "d");
  EXPECT_EQ(store->GetInt("absent", 5), 5);
}

TEST_P(StoreTest, OverwriteChangesTheKind) {
  store->SetString("k", "text");
  store->SetInt("k", 3);
  EXPECT_EQ(store->GetInt("k"), 3);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  store->SetString("k", "again");
  EXPECT_EQ(store->GetString("k"), "again");
  EXPECT_EQ(store->GetInt("k", 5), 5);
  // One entry after three writes: changing the kind replaces the value and leaves no second entry
  // under the old kind.
  EXPECT_EQ(Keys(), std::vector<std::string>{"k"});
}

TEST_P(StoreTest, DeleteKeyAndDeleteAll) {
  store->SetString("a", "1");
  store->SetInt("b", 2);
  store->SetInt("c", 3);
  store->DeleteKey("a");
  // Deleting an absent key does nothing, and the listing below still holds b and c.
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"b", "c"}));
  store->DeleteAll();
  EXPECT_TRUE(store->Entries().empty());
  store->SetInt("d", 4);
  EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_P(StoreTest, EntriesComeInAscendingByteOrderWithTheirValues) {
  // Written out of order on purpose. Bytes compare as unsigned: "B" (0x42) comes before "a"
  // (0x61), and "é", which starts with 0xC3 in UTF-8, comes after "z" (0x7A). A signed comparison
  // would put it first. The empty string is a valid key.
  for (const char* key : {"b", "é", "a0", "B", "", "a", "z"}) store->SetString(key, std::string("v") + key);
  store->SetInt("n", 9);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"", "B", "a", "a0", "b", "n", "z", "é"}));
  for (const auto& e : store->Entries()) {
    if (e.key == "n")
      EXPECT_EQ(std::get<int64_t>(e.value), 9);
    else
      EXPECT_EQ(std::get<std::string>(e.value), "v" + e.key);
  }
}

TEST_P(StoreTest, NestedGroupsLandOnlyAtTheOutermostCommit) {
  store->Begin();
  store->SetInt("a", 1);
  store->Begin();
  store->SetInt("b", 2);
  store->Commit();
  EXPECT_EQ(store->GetInt("b"), 2);  // visible to this store at once
  store->Rollback();                 // the inner Commit did not land anything
  EXPECT_TRUE(store->Entries().empty());
}

TEST_P(StoreTest, RollbackRestoresTheStateAtTheOutermostBegin) {
  store->SetString("kept", "old");
  store->SetInt("deleted", 1);
  store->Begin();
  store->SetString("kept", "new");
  store->DeleteKey("deleted");
  store->Begin();
  store->SetInt("added", 3);
  store->Commit();
  store->Rollback();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"deleted", "kept"}));
  EXPECT_EQ(store->GetString("kept"), "old");
  EXPECT_EQ(store->GetInt("deleted"), 1);
}

TEST_P(StoreTest, InnerRollbackDropsTheWholeMoment) {
  store->Begin();
  store->SetInt("before", 1);
  store->Begin();
  store->SetInt("inner", 2);
  // Undoes "before" too, although the outer Begin made it: groups have no savepoints of their own,
  // so a rollback at any depth dooms the whole moment.
  store->Rollback();
  EXPECT_TRUE(store->Entries().empty());
  store->SetInt("after", 3);
  // Still needed to pair with the first Begin. Since the moment was dropped, it lands nothing, not
  // even "after", which was written after the rollback.
  store->Commit();
  EXPECT_TRUE(store->Entries().empty());
  store->SetInt("later", 4);  // the next write is on its own again
  EXPECT_EQ(Keys(), std::vector<std::string>{"later"});
}

TEST_P(StoreTest, SaveMomentCommitsOrRollsBackOnException) {
  for (const bool throws : {false, true}) {
    // Removes the "gen" committed by the first pass; otherwise the second would find it even if
    // its own write had been rolled back.
    store->DeleteAll();
    try {
      engine::SaveMoment moment(*store);
      store->SetInt("gen", 1);
      // Thrown while moment is in scope, so its destructor runs during unwinding, before the
      // handler, and has to tell this exit from a normal one.
      if (throws) throw std::runtime_error("save failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store->HasKey("gen"), !throws);
  }
}

TEST_P(StoreTest, SaveMomentInADestructorDuringUnwindingStillCommits) {
  // Scene objects save when destroyed, which may happen while another exception unwinds.
  struct SavesOnDestroy {
    PrefStore& store;
    // The moment is built and destroyed while the same outer exception is in flight. Merely asking
    // whether an exception is active would roll back here; what counts is whether a new one began
    // during the moment.
    ~SavesOnDestroy() {
      engine::SaveMoment moment(store);
      store.SetInt("gen", 1);
    }
  };
  try {
    SavesOnDestroy saver{*store};
    throw std::runtime_error("elsewhere");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(store->HasKey("gen"));
}

TEST_P(StoreTest, UnpairedCommitOrRollbackIsIgnoredAndLogged) {
  store->SetInt("a", 1);
  store->Commit();
  // The write of "a" landed on its own, so there is nothing for this to undo.
  store->Rollback();
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_TRUE(engine::log::Contains("no open save moment"));
  // A proper pair must still work afterwards: had the stray calls been counted, the nesting depth
  // would be off and this group would not land.
  store->Begin();
  store->SetInt("b", 2);
  store->Commit();
  EXPECT_EQ(store->GetInt("b"), 2);
}

}  // namespace
