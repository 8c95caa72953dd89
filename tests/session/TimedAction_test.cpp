// The timed crafting action: one unit each time its action time has passed, at most one
// per frame, stopping when the materials run out.

#include "tests/session/SessionFixture.h"

class TimedAction : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    PressStart();
    player().autoSell = false;
    stats().baseSpeedOfAction = 1.5f;  // Bronze Bar: 1.5 + 1.5 - 0.2 x 5 = 2 s
  }
  void StartSmithing(const std::string& code) {
    stats().oQueEstavaMinerando = code;
    player().Smithing();
  }
  int64_t bars() { return inventario().qtdItem("Bronze Bar"); }
};

TEST_F(TimedAction, OneUnitAtTheFirstFrameAfterEachActionTime) {
  inventario().addItem("Copper", 1000, "M0", "Minerio", 0);
  const float t0 = world.GetClocks().FrameTime();
  StartSmithing("B0");
  EXPECT_EQ(player().baseTimeAction, 2.0f);
  std::vector<float> completions;
  int64_t before = bars();
  for (int i = 0; i < 24; ++i) {  // 6 s in frames of 0.25 s
    world.Step(0.25);
    if (bars() != before) completions.push_back(world.GetClocks().FrameTime() - t0);
    before = bars();
  }
  // Exactly at 2 s the clock is not yet past the mark; the unit lands on the next frame.
  EXPECT_EQ(completions, (std::vector<float>{2.25f, 4.5f}));
  EXPECT_EQ(bars(), 12);  // 6 bars a unit at destreza 5
}

TEST_F(TimedAction, ProgressShowsTheFractionOfTheUnit) {
  inventario().addItem("Copper", 1000, "M0", "Minerio", 0);
  StartSmithing("B0");
  for (int i = 0; i < 4; ++i) world.Step(0.25);
  EXPECT_FLOAT_EQ(player().porcentagemAcao, 0.5f);
  EXPECT_EQ(player().progressBarPorcentagem->text, "50%");
  EXPECT_FLOAT_EQ(player().progressBar->fillAmount, 0.5f);
}

TEST_F(TimedAction, AtMostOneUnitPerFrame) {
  inventario().addItem("Copper", 1000, "M0", "Minerio", 0);
  StartSmithing("B0");
  world.Step(60);  // a minute in one frame
  EXPECT_EQ(bars(), 6);
  world.Step(60);
  EXPECT_EQ(bars(), 12);
}

TEST_F(TimedAction, StopsWhenTheMaterialsRunOut) {
  inventario().addItem("Copper", 2, "M0", "Minerio", 0);  // one bar's worth
  StartSmithing("B0");
  world.Advance(2.5, 4);
  EXPECT_EQ(bars(), 1);
  EXPECT_TRUE(player().smithing);
  world.Advance(2.5, 4);
  EXPECT_FALSE(player().smithing);
  const float shown = player().porcentagemAcao;
  world.Advance(3, 4);
  EXPECT_EQ(player().porcentagemAcao, shown);  // the display stops with the action
}

TEST_F(TimedAction, RefiningWithoutAGradeKeepsRunningAndMakesNothing) {
  inventario().addItem("Bronze Dagger", 10, "E0", "Equipamento", 0);
  player().RefiningEquipamento("E0", 0);
  world.Advance(30, 4);
  EXPECT_TRUE(player().refining);
  EXPECT_EQ(inventario().qtdItem("Bronze Dagger"), 10);
}

TEST_F(TimedAction, AutoSellToggleFlipsBothSwitchesTogether) {
  const bool session = player().autoSell;
  player().AutoSellToogle();
  EXPECT_EQ(player().autoSell, !session);
  EXPECT_EQ(stats().autoSell, player().autoSell);
  player().AutoSellToogle();
  EXPECT_EQ(player().autoSell, session);
  EXPECT_EQ(stats().autoSell, session);
}

TEST_F(TimedAction, AutoSellSellsTheBarsForGold) {
  inventario().addItem("Copper", 1000, "M0", "Minerio", 0);
  player().autoSell = true;
  StartSmithing("B0");
  world.Advance(2.5, 4);
  EXPECT_EQ(bars(), 0);
  EXPECT_EQ(stats().gold, 6u * 42u);  // 6 bars at 21 gold, doubled by greed 10
}

TEST(TimedActionBeforeStart, NothingRunsAndTheLoadingTextIsStill) {
  engine::World world;
  world.GetClocks().SetManualRealTime(true);
  RegisterGameScenes(world);
  world.LoadSceneNow("MainScene");
  world.Advance(5, 10);
  EXPECT_FALSE(Player::instance->gameStarted);
  EXPECT_EQ(Player::instance->loading->text, "");
  EXPECT_EQ(Player::instance->tempoTotalSessao, 0);
}
