// Rolling backups: eight generations kept, the oldest dropped; a restore keeps the game in
// play first so it can be undone; clearing them is separate from deleting the save.

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreFaults.h"
#include "engine/storage/StoreTables.h"
#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "game/state/SaveText.h"
#include "tests/session/SessionFixture.h"
#include "tests/storage/TempFolder.h"

class BackupsTest : public SessionFixture {
 protected:
  void SaveWithGold(uint64_t gold) {
    stats().gold = gold;
    AutoSave::SaveNow(world);
  }
};

TEST_F(BackupsTest, NineMomentsTenMinutesApartKeepEightOldestDropped) {
  PressStart();
  world.Step(0.25);  // the start's own generation is of an empty store: none
  EXPECT_TRUE(Backups::List(world).empty());
  for (uint64_t i = 1; i <= 9; ++i) {
    stats().gold = i * 100;
    world.Advance(600, 2);
  }
  const auto list = Backups::List(world);
  ASSERT_EQ(list.size(), Backups::kKeep);
  EXPECT_EQ(list.front().n, 1);
  EXPECT_EQ(list.front().gold, 900u) << "newest first";
  EXPECT_EQ(list.back().gold, 200u) << "the first one went";
  const auto json = nlohmann::json::parse(Backups::ListJson(world));
  ASSERT_EQ(json.size(), 8u);
  EXPECT_EQ(json[0]["n"], 1);
  EXPECT_EQ(json[0]["gold"], 900);
  EXPECT_TRUE(json[0]["when"].get<std::string>().ends_with("Z"));
}

TEST_F(BackupsTest, RestoreThenUndo) {
  PressStart();
  SaveWithGold(111);
  Backups::Take(world);
  SaveWithGold(222);
  ASSERT_TRUE(Backups::Restore(world, 1, true));
  world.Step(0.25);
  PressStart();
  EXPECT_EQ(stats().gold, 111u);
  // The game that was replaced is the newest generation now: restoring it undoes.
  EXPECT_EQ(Backups::List(world).front().gold, 222u);
  ASSERT_TRUE(Backups::Restore(world, 1, true));
  world.Step(0.25);
  PressStart();
  EXPECT_EQ(stats().gold, 222u);
  EXPECT_FALSE(Backups::Restore(world, 99, true));
}

TEST_F(BackupsTest, DeletingTheSaveKeepsBackupsUnlessCleared) {
  PressStart();
  SaveWithGold(5);
  Backups::Take(world);
  world.FindByPath("Player")->Broadcast("DeleteSave");
  EXPECT_FALSE(store().HasKey("jsonStats"));
  EXPECT_EQ(Backups::List(world).size(), 1u);
  Backups::Clear(world);
  EXPECT_TRUE(Backups::List(world).empty());
}

TEST_F(BackupsTest, DeletingFromSettingsAsksWhetherTheBackupsGoToo) {
  auto click = [&](const char* name) {
    engine::SceneObject* o = world.FindByPath(name);
    ASSERT_NE(o, nullptr) << name;
    world.PointerDown(*o);
    world.PointerUp(*o);
  };
  for (bool dropBackups : {false, true}) {
    PressStart();
    SaveWithGold(5);
    Backups::Take(world);
    world.Step(0.25);
    click("SettingsButton");
    click("DeleteSaveButton");
    click("ConfirmButton");  // delete the save
    EXPECT_TRUE(store().HasKey("jsonStats")) << "the second question comes first";
    if (dropBackups)
      click("ConfirmButton");
    else
      world.KeyEvent(engine::Key::Escape, true);  // Esc keeps them
    world.KeyEvent(engine::Key::Escape, false);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_FALSE(store().HasKey("jsonStats"));
    EXPECT_EQ(Backups::List(world).empty(), dropBackups);
  }
}

// Generations a player's file may hold besides the game's own: each lists, and a restore
// refuses it with its reason and leaves the game in play as it was.
TEST_F(BackupsTest, ABadGenerationIsRefusedWithItsReasonAndTheGameInPlayStays) {
  PressStart();
  SaveWithGold(333);
  const auto put = [&](const std::string& row) {
    Backups::Clear(world);
    world.Tables().Put(Backups::kTable, "0000000000000001", row);
  };
  struct Case {
    const char* what;
    std::string row;
    const char* reason;
  } cases[] = {
      {"not JSON", "{keys", "cannot be read"},
      {"no keys", R"({"when":"2026-03-01T11:00:00Z"})", "holds no stored game"},
      {"a text of the wrong kind", R"({"keys":{"jsonStats":5}})", "\"jsonStats\" is not a text"},
      {"an unreadable stored text", R"({"keys":{"jsonStats":"{gold"}})", "\"jsonStats\" cannot be read"},
      {"a key not the game's", R"({"keys":{"jsonStats":"{}","rm -rf":"x"}})", "something unknown"},
      {"a key twice", R"({"keys":{"jsonStats":"{}","jsonStats":"{}"}})", "repeated member \"jsonStats\""},
      {"huge", R"({"keys":{"jsonStats":")" + std::string(SaveText::kMaxUnpacked, 'x') + R"("}})", "far too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put(c.row);
    ASSERT_EQ(Backups::List(world).size(), 1u);
    const std::string before = store().GetString("jsonStats");
    std::string why;
    EXPECT_FALSE(Backups::Restore(world, 1, true, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(store().GetString("jsonStats"), before);
    EXPECT_EQ(Backups::List(world).size(), 1u) << "nothing was taken for a refused restore";
    EXPECT_TRUE(player().gameStarted) << "the game in play goes on";
  }
}

// The table in the store's file as another program may leave it: values of other kinds, a
// column gone. It lists what it can, refuses what it cannot restore, and the game goes on.
class BackupsInAFile : public BackupsTest {
 protected:
  void SetUp() override {
    BackupsTest::SetUp();
    world.SetStore(engine::OpenSqliteStore(tmp / "prefs.sqlite"));
    ReloadScene();
    ASSERT_EQ(sqlite3_open((tmp / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  }
  void TearDown() override {
    engine::SetStoreFault(engine::StoreFault::None);
    sqlite3_close(db);
  }
  void Sql(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  }
  TempFolder tmp;
  sqlite3* db = nullptr;
};

TEST_F(BackupsInAFile, RowsOfOtherKindsAndAMissingColumnAreSafe) {
  PressStart();
  SaveWithGold(444);
  Sql("CREATE TABLE t_backups(key TEXT PRIMARY KEY, value)");
  Sql("INSERT INTO t_backups VALUES('0000000000000001', 5), ('0000000000000002', X'00FF7B'), "
      "('0000000000000003', 2.5)");
  ASSERT_EQ(Backups::List(world).size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    std::string why;
    EXPECT_FALSE(Backups::Restore(world, n, true, &why)) << n;
    EXPECT_FALSE(why.empty());
  }
  EXPECT_NE(store().GetString("jsonStats").find("\"gold\":444"), std::string::npos);
  Sql("DROP TABLE t_backups");
  Sql("CREATE TABLE t_backups(key TEXT PRIMARY KEY)");
  EXPECT_TRUE(Backups::List(world).empty());
  EXPECT_EQ(Backups::Take(world), "table t_backups has no column named value");
  EXPECT_EQ(Backups::KeepCurrent(world), "table t_backups has no column named value")
      << "the save landed, its backup not";
  EXPECT_TRUE(Backups::List(world).empty());
  EXPECT_FALSE(Backups::Restore(world, 1, true));
  world.Advance(31, 4);
  EXPECT_TRUE(player().gameStarted);
  EXPECT_EQ(store().SaveProblem(), "") << "saving the game does not depend on its backups";
}

// A disk that fills up: a backup that cannot be written says so and why, drops none of the
// generations kept, and a restore then leaves the game in play as it is.
TEST_F(BackupsInAFile, ABackupThatCannotBeWrittenSaysWhyAndDropsNoGeneration) {
  PressStart();
  for (uint64_t gold = 1; gold <= Backups::kKeep; ++gold) {
    SaveWithGold(gold);
    ASSERT_EQ(Backups::Take(world), "");
  }
  engine::log::ClearLines();
  engine::SetStoreFault(engine::StoreFault::DiskFull);
  EXPECT_EQ(Backups::Take(world), "no space left on the disk");
  EXPECT_TRUE(engine::log::Contains("backup not taken (no space left on the disk)"));
  EXPECT_FALSE(engine::log::Contains("backup taken"));
  stats().gold = 1234;
  std::string why;
  EXPECT_FALSE(Backups::Restore(world, 1, true, &why));
  EXPECT_EQ(why, std::string(Backups::kNotKept) + "no space left on the disk");
  EXPECT_TRUE(player().gameStarted);
  EXPECT_EQ(stats().gold, 1234u) << "the game in play goes on";
  engine::SetStoreFault(engine::StoreFault::None);
  const auto list = Backups::List(world);
  ASSERT_EQ(list.size(), Backups::kKeep);
  EXPECT_EQ(list.front().gold, Backups::kKeep);
  EXPECT_EQ(list.back().gold, 1u) << "the oldest stays while the newest did not land";
}

// The start's backup that could not be written is taken at the next save moment, not ten
// minutes later.
TEST_F(BackupsInAFile, TheStartsBackupThatCouldNotBeWrittenIsTakenAtTheNextSave) {
  PressStart();
  SaveWithGold(50);
  ReloadScene();
  const size_t before = Backups::List(world).size();
  engine::SetStoreFault(engine::StoreFault::DiskFull);
  PressStart();
  world.Step(0.25);
  EXPECT_EQ(Backups::List(world).size(), before);
  engine::SetStoreFault(engine::StoreFault::None);
  world.Advance(AutoSave::kInterval + 1, 4);
  const auto list = Backups::List(world);
  ASSERT_EQ(list.size(), before + 1);
  EXPECT_EQ(list.front().gold, 50u);
}
