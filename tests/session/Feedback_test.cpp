// What the player sees as they play: the stop on the action bar, gains rising where they
// were earned (merged when they come together), the gold a second of the running deposits
// and the level-up popup with what the level opens.

#include "engine/ui/Button.h"
#include "game/mining/GoldRateText.h"
#include "game/mining/ManageActions.h"
#include "game/session/LevelUpWatch.h"
#include "game/views/LevelUpPopup.h"
#include "tests/session/SessionFixture.h"

// Drives a started game through its scene and reads back what the action bar, the gain labels, the
// header and the level-up popup display. SetUp presses start and runs one step, so each test
// begins in a running session. State is changed either directly on the player, stats and inventory
// or by Click, which sends a press and a release to a named object. The tests then run frames
// before they read the scene, because the display follows the state on a later frame.
class Feedback : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    PressStart();
    world.Step(0.25);
  }
  void Click(const char* name) {
    engine::SceneObject* o = world.FindByPath(name);
    // A fatal assertion leaves only this helper; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(o, nullptr) << name;
    world.PointerDown(*o);
    world.PointerUp(*o);
  }
  // Returns texts in child order, which the merging test relies on to find gold at 0 and xp at 1.
  // Labels already marked for destruction are not counted.
  std::vector<std::string> Gains() {
    std::vector<std::string> out;
    engine::SceneObject* layer = world.Find("FloatingGains");
    for (size_t i = 0; i < layer->ChildCount(); ++i)
      if (engine::SceneObject* o = layer->Child(i); o->Name() == "FloatingGain" && !o->PendingDestroy())
        out.push_back(o->GetComponent<engine::Text>()->text);
    return out;
  }
};

TEST_F(Feedback, TheStopShowsWhileAnActionRunsAndStopsItAsAResetDoes) {
  engine::SceneObject* stop = world.Find("ActionStopButton");
  ASSERT_NE(stop, nullptr);
  EXPECT_FALSE(stop->Shown());
  inventario().addItem("Copper", 1000, "M0", "Minerio", 0);
  stats().oQueEstavaMinerando = "B0";
  player().Smithing();
  world.Step(0.25);
  EXPECT_TRUE(stop->ShownInHierarchy());
  Click("ActionStopButton");
  EXPECT_FALSE(player().smithing || player().forging || player().refining);
  EXPECT_EQ(player().currentAction, "");
  EXPECT_EQ(stats().oQueEstavaMinerando, "");
  world.Step(0.25);
  EXPECT_FALSE(stop->Shown());
  // The count is compared with itself after ten seconds, not with zero, since bars may have been
  // made before the stop.
  const int64_t bars = inventario().qtdItem("Bronze Bar");
  world.Advance(10, 10);
  EXPECT_EQ(inventario().qtdItem("Bronze Bar"), bars) << "nothing is made after the stop";
  EXPECT_NE(world.Find("InfField")->GetComponent<engine::TextBase>()->text.find("Stopped: Bronze Bar"),
            std::string::npos);
}

TEST_F(Feedback, AFinishedUnitsGainsRiseOverTheActionBarAndTogetherTheyMerge) {
  inventario().addItem("Copper", 1000, "M0", "Minerio", 0);
  player().autoSell = true;
  stats().oQueEstavaMinerando = "B0";
  player().Smithing();
  // At 20 frames a second a frame lasts 0.05 s, so 0.1 s is two frames. The half second below
  // holds about five units, which without merging would leave far more than two labels.
  player().ResetAction(0.1f);  // a unit every other frame: gains come faster than they rise
  world.Advance(0.5, 20);
  const auto gains = Gains();
  ASSERT_EQ(gains.size(), 2u) << "one gold and one xp label, merged";
  EXPECT_EQ(gains[0].front(), '+');
  EXPECT_NE(gains[1].find(" xp"), std::string::npos);
  // Stopped first, so that no new gain refreshes the labels during the three seconds they get to
  // fade.
  player().StopAction();
  world.Advance(3, 10);
  EXPECT_TRUE(Gains().empty()) << "they fade away";
}

TEST_F(Feedback, TheHeaderShowsTheGoldASecondOfRunningSellingDeposits) {
  auto* rate = world.Find("Header")->GetComponent<GoldRateText>();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->Rate(), 0);
  Click("ResearchBox");
  world.Step(0.25);
  auto workers = world.Find("MiningHolder")->GetComponentsInTree<ManageActions>();
  ASSERT_EQ(workers.size(), 1u);
  Click("MiningSwitch");
  world.Advance(1, 10);
  // With a single deposit running and selling, the sum in the header must equal that one worker's
  // gps.
  EXPECT_EQ(rate->Rate(), workers[0]->gps);
  EXPECT_EQ(world.Find("GoldRateText")->GetComponent<engine::TextBase>()->text,
            "+" + std::to_string(workers[0]->gps) + "/s");
  Click("DepositAutoSell");  // ore kept, no gold
  world.Advance(1, 10);
  EXPECT_EQ(rate->Rate(), 0);
  // A zero rate leaves the text empty and does not show "+0/s".
  EXPECT_EQ(world.Find("GoldRateText")->GetComponent<engine::TextBase>()->text, "");
}

TEST_F(Feedback, ALevelUpShowsWhatItOpensAndARestoredLevelIsNone) {
  engine::SceneObject* popup = world.Find("LevelUpPopup");
  ASSERT_NE(popup, nullptr);
  world.Advance(1, 10);
  EXPECT_FALSE(popup->Shown()) << "the levels restored at the start are no level-up";
  stats().smithingLvl = 4;
  // The experience would pay for many levels, but one call raises 4 to 5 only, hence the title
  // expected below.
  stats().IncreseExp(1000000, "smithing");  // one level a call
  world.Step(0.25);
  ASSERT_TRUE(popup->Shown());
  EXPECT_EQ(world.Find("LevelUpTitle")->GetComponent<engine::TextBase>()->text, "Smithing level 5!");
  const std::string opens = world.Find("LevelUpOpens")->GetComponent<engine::TextBase>()->text;
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(opens.rfind("Now open: ", 0), 0u) << opens;
  EXPECT_NE(opens.find("Iron Bar"), std::string::npos) << opens;
  world.Advance(LevelUpPopup::kShowFor + 0.5, 10);
  EXPECT_FALSE(popup->Shown());
  // A reset lowers the level: nothing to tell.
  stats().smithingLvl = 2;
  world.Step(0.25);
  EXPECT_FALSE(popup->Shown());
  // Called directly with a step from 2 to 3 that opens nothing, to get the fallback sentence.
  EXPECT_EQ(LevelUpWatch::Opens("mining", 2, 3), "Keep going: more opens at higher levels.");
}
