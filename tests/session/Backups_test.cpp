// Rolling backups: eight generations kept, the oldest dropped; a restore keeps the game in
// play first so it can be undone; clearing them is separate from deleting the save.

#include <nlohmann/json.hpp>

#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "tests/session/SessionFixture.h"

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
