// The first-run guide: shown on a new game, each step ticked as it is done (and kept
// ticked across a restart), gone for good once dismissed or done, and never shown to a
// game that had done it all already.

#include "engine/storage/Json.h"
#include "engine/storage/StoreTables.h"
#include "game/mining/FirstSteps.h"
#include "tests/session/SessionFixture.h"

// Plays through the first-run guide by clicks and by direct changes to the stats, and compares its
// five ticks with a string of digits after each step. The ticks come in the order research, mining
// switch, deposit auto-sell, first forged bar and bronze pickaxe. Scene reloads between starts
// show what persists. That the guide is finished is held in the world's tables, apart from the
// saved game in the store.
class Guide : public SessionFixture {
 protected:
  // Looked up on each call, so that after ReloadScene() it yields the card of the new scene.
  engine::SceneObject& card() { return *world.Find("GuideCard"); }
  FirstSteps& guide() { return *card().GetComponent<FirstSteps>(); }
  void Click(const char* name) {
    engine::SceneObject* o = world.FindByPath(name);
    ASSERT_NE(o, nullptr) << name;
    world.PointerDown(*o);
    world.PointerUp(*o);
  }
  // One digit a step in guide order: with only the first and third done it returns "10100".
  std::string Marks() {
    std::string out;
    for (bool t : guide().Done()) out += t ? '1' : '0';
    return out;
  }
};

TEST_F(Guide, ANewGameShowsItAndTicksEachStepAsItIsDone) {
  EXPECT_FALSE(card().ShownInHierarchy()) << "not before the start";
  PressStart();
  world.Advance(0.5, 10);
  ASSERT_TRUE(card().ShownInHierarchy());
  EXPECT_EQ(Marks(), "00000");
  Click("ResearchBox");
  world.Advance(0.5, 10);
  EXPECT_EQ(Marks(), "10000");
  Click("MiningSwitch");
  world.Advance(2, 10);
  EXPECT_EQ(Marks(), "11000");
  Click("DepositAutoSell");
  world.Advance(0.5, 10);
  EXPECT_EQ(Marks(), "11100");
  EXPECT_EQ(world.Find("GuideMark2")->GetComponent<engine::TextBase>()->text, "\u2713");
  // The total is set by hand, which spares the test a real smelt; the guide has to notice it
  // within the next frames.
  stats().SetTotalBarrasForjadas(1);
  world.Advance(0.5, 10);
  EXPECT_EQ(Marks(), "11110");
  // A restart keeps what was ticked, though the deposit's switch is back on.
  ReloadScene();
  PressStart();
  world.Advance(0.5, 10);
  EXPECT_EQ(Marks(), "11110");
  stats().pickaxeEquipada = "Bronze Pickaxe";
  world.Advance(0.5, 10);
  EXPECT_EQ(Marks(), "11111");
  EXPECT_TRUE(world.Find("GuideDoneText")->ShownInHierarchy()) << "all done is said";
  // The finished card stays up for kDoneFor seconds; the extra half second carries the test past
  // that limit.
  world.Advance(FirstSteps::kDoneFor + 0.5, 10);
  EXPECT_FALSE(card().Shown());
  ReloadScene();
  PressStart();
  world.Advance(0.5, 10);
  EXPECT_FALSE(card().Shown()) << "done is done for good";
}

TEST_F(Guide, DismissedItIsNotShownAgainAndTheSavedGameDoesNotCarryIt) {
  PressStart();
  world.Advance(0.5, 10);
  ASSERT_TRUE(card().ShownInHierarchy());
  Click("GuideDismissButton");
  EXPECT_FALSE(card().Shown());
  EXPECT_EQ(world.Tables().Get(FirstSteps::kSettingsTable, FirstSteps::kDoneKey), std::optional<std::string>("1"));
  // Only the keys are searched, not the texts under them.
  for (const auto& e : store().Entries()) EXPECT_EQ(e.key.find("guide"), std::string::npos) << e.key;
  ReloadScene();
  PressStart();
  world.Advance(0.5, 10);
  EXPECT_FALSE(card().Shown());
}

TEST_F(Guide, AGameThatHasDoneItAllNeverSeesIt) {
  PlayerStats done;
  done.totalMineriosMinerados = 10;
  done.totalBarrasForjadas = 2;
  done.pickaxeEquipada = "Bronze Pickaxe";
  // Both texts must be in the store before PressStart(), which restores the game from them.
  store().SetString("jsonStats", engine::json::ToText(done));
  store().SetString("ores", R"({"jsonList":["{\"nome\":\"Copper\",\"key\":\"M0\",\"quantidade\":5,\"level\":1}"]})");
  PressStart();
  world.Advance(0.5, 10);
  EXPECT_FALSE(card().Shown());
  // The flag is written although the card was never shown, just as after a dismissal.
  EXPECT_EQ(world.Tables().Get(FirstSteps::kSettingsTable, FirstSteps::kDoneKey), std::optional<std::string>("1"));
}
