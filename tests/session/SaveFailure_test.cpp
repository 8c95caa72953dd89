// Saves failing during play (a full disk): a line on screen says so and why until a save
// lands again; the game goes on and each save moment tries again.

#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreFaults.h"
#include "engine/ui/Text.h"
#include "game/session/SaveStatus.h"
#include "tests/session/SessionFixture.h"
#include "tests/storage/TempFolder.h"

// Runs the game on a real SQLite file, makes its writes fail through an injected store fault, and
// reads the warning line on screen. SetUp puts the new store in place after the base fixture has
// built the scene, then reloads so that the scene starts again on that store. The fault is set
// through a free function, not on one store, so TearDown clears it even when a failed assertion
// ends a test early.
class SaveFailure : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    world.SetStore(engine::OpenSqliteStore(tmp / "prefs.sqlite"));
    ReloadScene();
  }
  void TearDown() override { engine::SetStoreFault(engine::StoreFault::None); }
  engine::SceneObject& line() { return *world.Find("SaveProblem"); }
  std::string lineText() { return world.Find("SaveProblemText")->GetComponent<engine::TextBase>()->text; }
  TempFolder tmp;
};

TEST_F(SaveFailure, ALineSaysWhyUntilASaveLandsAgain) {
  PressStart();
  world.Advance(2, 4);
  // Checked with ASSERT because line() dereferences what Find returns.
  ASSERT_NE(world.Find("SaveProblem"), nullptr);
  EXPECT_FALSE(line().Shown());
  stats().gold = 500;
  engine::SetStoreFault(engine::StoreFault::DiskFull);
  world.Advance(31, 4);  // one autosave
  EXPECT_TRUE(line().Shown());
  EXPECT_EQ(lineText(), "Not saved: no space left on the disk. The game tries again at the next save.");
  world.Advance(31, 4);
  EXPECT_TRUE(line().Shown()) << "it stays while saves fail";
  engine::SetStoreFault(engine::StoreFault::None);
  world.Advance(31, 4);
  EXPECT_FALSE(line().Shown());
  // The 500 was set just before the fault, so only a save that landed after the fault was cleared
  // can have stored it.
  EXPECT_NE(store().GetString("jsonStats").find("\"gold\":500"), std::string::npos) << "the retry saved the game";
}

// No reason gives an empty line. In Portuguese both the sentence and the reason inside it are
// translated.
TEST(SaveStatusLine, SaysTheReasonInThePlayersLanguage) {
  EXPECT_EQ(SaveStatus::LineFor("", "en"), "");
  EXPECT_EQ(SaveStatus::LineFor("the store is read-only", "en"),
            "Not saved: the store is read-only. The game tries again at the next save.");
  EXPECT_EQ(SaveStatus::LineFor("no space left on the disk", "pt_br"),
            "Não foi salvo: sem espaço no disco. O jogo tenta de novo no próximo salvamento.");
}
