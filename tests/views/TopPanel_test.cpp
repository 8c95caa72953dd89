// The header's top panel: gold, mining level and experience, at most once a second.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mining/MiningTopPanelInfController.h"
#include "game/views/HeaderSkillBars.h"
#include "tests/support/GameFixture.h"

namespace {

class TopPanel : public GameFixture {
 protected:
  TopPanel() {
    auto& o = game.world.CreateObject("Header");
    auto text = [&](const char* name) {
      auto& t = o.CreateChild(name).AddComponent<engine::Text>();
      // A marker that stands for no number, so a text still reading it has not been written by a
      // refresh.
      t.text = "template";
      return &t;
    };
    gold = text("Gold");
    level = text("Level");
    xp = text("Xp");
    panel = &o.AddComponent<MiningTopPanelInfController>();
    panel->goldText = gold;
    panel->miningLvlText = level;
    panel->miningXpText = xp;
  }
  engine::Text *gold, *level, *xp;
  MiningTopPanelInfController* panel;
};

TEST_F(TopPanel, FirstRefreshWritesTheLevelButNotZeroGoldOrExperience) {
  game.world.Step(0.02);
  EXPECT_EQ(level->text, "2");
  // Zero gold and experience count as already shown, so their texts keep the marker while the
  // level is written.
  EXPECT_EQ(gold->text, "template");
  EXPECT_EQ(xp->text, "template");
}

TEST_F(TopPanel, GoldChangingWithinASecondIsShownOnceAtTheNextRefresh) {
  game.world.Step(0.02);
  stats().gold = 5;
  // The first refresh came with the step of 0.02. The waits of 0.5 and 0.4 end 0.9 seconds after
  // it, too soon for another; the next 0.2 passes the full second, and 15k appears without the 5
  // having been written in between.
  game.world.Advance(0.5);
  stats().gold = 15000;
  game.world.Advance(0.4);
  EXPECT_EQ(gold->text, "template");
  game.world.Advance(0.2);
  EXPECT_EQ(gold->text, "15k");
  EXPECT_EQ(gold->color, (engine::Color{0, 0.7f, 1, 1}));
  stats().miningExp = 250;
  game.world.Advance(1.1);
  EXPECT_EQ(xp->text, "250");
}

TEST_F(TopPanel, WithNothingNewToShowItAsksForNoFrame) {
  game.world.Step(0.02);
  EXPECT_EQ(panel->NextUpdateDue(), engine::Component::kNotDue) << "the shown numbers are the record's";
  stats().gold = 5;
  // The record has changed but no frame has run since, so the due time is worked out when asked,
  // from the record and what is shown.
  EXPECT_EQ(panel->NextUpdateDue(), panel->lastTime) << "new gold: due at the next refresh";
  game.world.Advance(1.1);
  EXPECT_EQ(gold->text, "5");
  EXPECT_EQ(panel->NextUpdateDue(), engine::Component::kNotDue);
}

TEST_F(TopPanel, TheSkillBarsAskForAFrameOnlyWhileTheRecordMovedPastWhatTheyShow) {
  auto& o = game.world.CreateObject("Bars");
  auto& xpText = o.CreateChild("SmithingXp").AddComponent<engine::Text>();
  auto& bar = o.CreateChild("MiningBar").AddComponent<engine::Image>();
  auto& bars = o.AddComponent<HeaderSkillBars>();
  bars.smithingXpText = &xpText;
  bars.miningBar = &bar;
  game.world.Step(0.02);
  EXPECT_EQ(bars.NextUpdateDue(), engine::Component::kNotDue) << "the bars show the record";
  struct Case {
    const char* what;
    void (*change)(PlayerStats&);
  };
  // Each case changes one field, so a field the bars failed to watch is reported by name. The
  // changes add up over the loop. A due time below kNotDue means a frame is wanted; the exact
  // moment is not checked.
  for (const Case& c : {Case{"mining experience", [](PlayerStats& s) { s.miningExp += 100; }},
                        Case{"smithing experience", [](PlayerStats& s) { s.smithingExp += 100; }},
                        Case{"mining level", [](PlayerStats& s) { ++s.miningLvl; }},
                        Case{"smithing level", [](PlayerStats& s) { ++s.smithingLvl; }}}) {
    c.change(stats());
    EXPECT_LT(bars.NextUpdateDue(), engine::Component::kNotDue) << c.what << ": due at the next refresh";
    game.world.Advance(1.1);
    EXPECT_EQ(bars.NextUpdateDue(), engine::Component::kNotDue) << c.what << " shown";
  }
  // Smithing experience rose by 100 once, and the level changes after it left the text alone.
  EXPECT_EQ(xpText.text, "100");
}

TEST(HeaderSkillBars, ProgressIsTheShareOfTheLevelsNeed) {
  EXPECT_FLOAT_EQ(HeaderSkillBars::Progress(250, 2), 0.5f);  // level 2 needs 500
  // 900 of 500 would be 1.8, so the share is held at 1.
  EXPECT_FLOAT_EQ(HeaderSkillBars::Progress(900, 2), 1.0f);
  EXPECT_FLOAT_EQ(HeaderSkillBars::Progress(0, 3), 0.0f);
}

}  // namespace
