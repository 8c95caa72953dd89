// The crafting action that was running when the player left goes on for part of the
// time away: capped by offlineTime, scaled by offlineEfficiency and the item's level.

#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "tests/session/SessionFixture.h"

class OfflineActivity : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    PressStart();
    stats().autoSell = false;
  }
  // The player left `seconds` ago while running action.
  void LeftAgo(double seconds, const std::string& action) {
    stats().SetWhenGotOffline(world.GetClocks().UtcNow());
    Away(seconds);
    stats().oQueEstavaMinerando = action;
  }
  int64_t bronzeBars() { return inventario().qtdItem("Bronze Bar"); }
};

TEST_F(OfflineActivity, WorkedExamplesOfAnHourOfSmithing) {
  struct Case {
    int32_t offlineTime, offlineEfficiency;
    int64_t bars;
  } cases[] = {
      {1, 1, 1},      // 0.01 x 300 / 5.5 = 0.545 -> 1
      {10, 50, 267},  // 0.49 x 3000 / 5.5 = 267.27 -> 267
  };
  for (const Case& c : cases) {
    inventario().oresList.clear();
    inventario().barrasList.clear();
    inventario().addItem("Copper", 100000, "M0", "Minerio", 0);
    stats().offlineTime = c.offlineTime;
    stats().offlineEfficiency = c.offlineEfficiency;
    LeftAgo(3600, "B0");
    DefinicoesGerais::LoadOfflineActivity();
    // Each action makes A = 6 bars at the start values (destreza 5, level 1).
    EXPECT_EQ(bronzeBars(), c.bars * 6) << c.offlineTime << "/" << c.offlineEfficiency;
    EXPECT_EQ(stats().tempoTotalOffline, 3600);
    EXPECT_EQ(stats().oQueEstavaMinerando, "");
  }
}

TEST_F(OfflineActivity, TimeAwayIsCappedByOfflineTime) {
  stats().offlineTime = 2;
  stats().offlineEfficiency = 100;
  int64_t made[2];
  for (int i = 0; i < 2; ++i) {
    inventario().oresList.clear();
    inventario().barrasList.clear();
    inventario().addItem("Copper", 100000, "M0", "Minerio", 0);
    LeftAgo(i == 0 ? 600 : 50000, "B0");
    DefinicoesGerais::AtividadeOffline();
    made[i] = bronzeBars();
  }
  EXPECT_EQ(made[0], made[1]);
  // 0.99 x 600 / 5.5 = 108 actions of 6 bars.
  EXPECT_EQ(made[0], 108 * 6);
}

TEST_F(OfflineActivity, ALargeOfflineTimeDoesNotWrapTheCap) {
  // 10^7 x 300 does not fit 32 bits; wrapped, the cap would be negative and nothing made.
  stats().offlineTime = 10'000'000;
  stats().offlineEfficiency = 100;
  inventario().addItem("Copper", 100000, "M0", "Minerio", 0);
  LeftAgo(55, "B0");  // ten actions of 5.5 s, fewer than the cap by far
  DefinicoesGerais::AtividadeOffline();
  EXPECT_EQ(bronzeBars(), 10 * 6);
}

TEST_F(OfflineActivity, EfficiencyIsClampedBetweenOnePercentAndWhole) {
  struct Case {
    int32_t efficiency;
    int64_t actions;
  } cases[] = {
      {1000, 55},  // 9.99 -> 1: 300 / 5.5 = 54.5 -> 55
      {0, 1},      // -0.01 -> 0.01: 0.545 -> 1
  };
  stats().offlineTime = 1;
  for (const Case& c : cases) {
    inventario().oresList.clear();
    inventario().barrasList.clear();
    inventario().addItem("Copper", 100000, "M0", "Minerio", 0);
    stats().offlineEfficiency = c.efficiency;
    LeftAgo(3600, "B0");
    DefinicoesGerais::AtividadeOffline();
    EXPECT_EQ(bronzeBars(), c.actions * 6) << c.efficiency;
  }
}

TEST_F(OfflineActivity, MaterialsRunningOutStopTheActionsThatWereMade) {
  stats().offlineTime = 10;
  stats().offlineEfficiency = 100;
  inventario().addItem("Copper", 25, "M0", "Minerio", 0);  // 2 actions of 6, then one of 0.5 -> none
  LeftAgo(3600, "B0");
  const std::string summary = DefinicoesGerais::AtividadeOffline();
  EXPECT_EQ(bronzeBars(), 12);
  EXPECT_EQ(inventario().qtdItem("Copper"), 1);
  EXPECT_NE(summary.find("12 Bronze Bar"), std::string::npos) << summary;
}

TEST_F(OfflineActivity, ClockMovedBackProducesNothing) {
  stats().offlineTime = 10;
  stats().offlineEfficiency = 100;
  inventario().addItem("Copper", 100, "M0", "Minerio", 0);
  LeftAgo(-3600, "B0");
  DefinicoesGerais::LoadOfflineActivity();
  EXPECT_EQ(bronzeBars(), 0);
  EXPECT_EQ(stats().tempoTotalOffline, 0) << "a leaving moment in the future counts as no time away";
  EXPECT_EQ(stats().oQueEstavaMinerando, "");
}

TEST_F(OfflineActivity, ActionTextsThatNameNothingProduceNothing) {
  struct Case {
    const char* action;
    bool isFalse;
  } cases[] = {{"", false},
               {"X", true},
               {"Nothing +2", true},
               {"M0", true},
               {"Bronze Dagger +0", true},
               {"Bronze Dagger +x", true},
               {"Bronze Dagger +-3", true}};
  // Plain daggers to refine from: a grade below 1 must not turn them into "+0" pieces.
  inventario().addItem("Bronze Dagger", 10, "E0", "Equipamento", 0);
  for (const Case& c : cases) {
    LeftAgo(3600, c.action);
    const std::string summary = DefinicoesGerais::AtividadeOffline();
    if (c.isFalse)
      EXPECT_EQ(summary, "false") << c.action;
    else
      EXPECT_NE(summary, "false");
    EXPECT_EQ(stats().oQueEstavaMinerando, "");
  }
  EXPECT_EQ(inventario().qtdItem("Bronze Dagger"), 10);
  EXPECT_EQ(inventario().equipamentoList.size(), 1u);
  // A second settlement has nothing left to settle.
  stats().oQueEstavaMinerando = "";
  EXPECT_EQ(DefinicoesGerais::AtividadeOffline(), DefinicoesGerais::AtividadeOffline());
}

TEST_F(OfflineActivity, RefiningConsumesTheGradeBelowTwoAtATime) {
  stats().offlineTime = 100;
  stats().offlineEfficiency = 100;
  inventario().addItem("Bronze Dagger +1", 5, "E0", "Equipamento", 1);
  LeftAgo(36000, "Bronze Dagger +2");
  DefinicoesGerais::AtividadeOffline();
  EXPECT_EQ(inventario().qtdItem("Bronze Dagger +1"), 1);
  EXPECT_EQ(inventario().qtdItem("Bronze Dagger +2"), 2);
}

TEST_F(OfflineActivity, NoUnitMadeStillClearsTheActionAndReportsZero) {
  stats().offlineTime = 1;
  stats().offlineEfficiency = 1;
  inventario().addItem("Copper", 100, "M0", "Minerio", 0);
  LeftAgo(5, "B0");  // 0.01 x 5 / 5.5 rounds to 0
  const std::string summary = DefinicoesGerais::AtividadeOffline();
  EXPECT_EQ(bronzeBars(), 0);
  EXPECT_NE(summary.find("0 Bronze Bar  Exp: 0"), std::string::npos) << summary;
}

// A stored action may name any grade up to the 32-bit bound: its time, level term and the
// grade below are taken in 64 bits (they overflowed), and refining still needs that grade.
TEST_F(OfflineActivity, RefiningToTheTopGradeIsDefinedAndNeedsTheGradeBelow) {
  stats().offlineTime = 100;
  stats().offlineEfficiency = 100;
  inventario().addItem("Bronze Dagger +2147483646", 4, "E0", "Equipamento", 2147483646);
  inventario().addItem("Bronze Dagger", 9, "E0", "Equipamento", 0);
  LeftAgo(36000, "Bronze Dagger +2147483647");
  DefinicoesGerais::AtividadeOffline();
  EXPECT_EQ(inventario().qtdItem("Bronze Dagger"), 9) << "not the grade below";
  EXPECT_LE(inventario().qtdItem("Bronze Dagger +2147483646"), 4);
}
