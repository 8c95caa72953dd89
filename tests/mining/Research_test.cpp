// New deposits drawn by research: the ore, the quantity, the modifier and the difficulty.

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/mining/ActionStats.h"
#include "game/mining/GeneralText.h"
#include "tests/support/GameFixture.h"

// Checks what CreateNewAction draws for a new deposit from the player's stats and a random
// generator. Draw makes a new generator and an empty list for each seed, so a failing seed can be
// run again by itself. The stats are shared by all draws of one test: they must be set before the
// first Draw, and a draw can change them, as it does with oresDescobertos.
class Research : public GameFixture {
 protected:
  IndividualActionStats Draw(uint64_t seed) {
    engine::Random random;
    random.Seed(seed);
    ActionStats list;
    list.CreateNewAction(random);
    EXPECT_EQ(list.GetQtdActionDisponiveis(), 1u);
    return list.actionsDisponiveis.at(0);
  }
};

TEST_F(Research, AtTheStartOnlyCopperWithQuantitiesAndRangesOfTheFirstLevel) {
  // Mining level 2, sorte 1, descoberta 1: q in [5, 30), doubled for an ore of level 1.
  for (uint64_t seed = 0; seed < 300; ++seed) {
    const IndividualActionStats r = Draw(seed);
    EXPECT_EQ(r.oreKey, "M0");
    EXPECT_EQ(r.nome, "Copper");
    EXPECT_EQ(r.quantidade % 2, 0);
    EXPECT_GE(r.quantidade, 10);
    // The largest q is 29, which doubles to 58; the smallest is 5, which doubles to 10.
    EXPECT_LE(r.quantidade, 58);
    EXPECT_GE(r.modificadorXP, 0.05f);
    EXPECT_LE(r.modificadorXP, 0.1f);
    EXPECT_GE(r.dificuldade, 15.0f / 1.1f);
    EXPECT_LE(r.dificuldade, 15.0f / 1.01f);
    EXPECT_FALSE(r.instanciado);
    EXPECT_EQ(r.uniqueCode,
              "0" + std::to_string(r.quantidade) + GeneralText(r.modificadorXP) + GeneralText(r.dificuldade));
    ASSERT_FALSE(HasFailure()) << "seed " << seed;
  }
}

TEST_F(Research, AnOreOfTheMiningLevelGetsTheDrawnQuantityAsItIs) {
  // Level 1 is M0's own level, so nothing is doubled and q stays within 5 to 29.
  stats().miningLvl = 1;
  for (uint64_t seed = 0; seed < 100; ++seed) {
    const IndividualActionStats r = Draw(seed);
    EXPECT_GE(r.quantidade, 5);
    EXPECT_LT(r.quantidade, 30);
  }
}

TEST_F(Research, DifficultyNeverFallsBelowATenth) {
  stats().descoberta = 1000;
  EXPECT_EQ(Draw(1).dificuldade, 0.1f);
}

TEST_F(Research, ReversedQuantityBoundsStillDrawBetweenThem) {
  // sorte 60: a and b in [1, 60); with a > 6b the bounds 5a and 30b come reversed. The
  // same seed replays the draws of the ore, a and b.
  stats().sorte = 60;
  stats().miningLvl = 1;
  int reversed = 0;
  for (uint64_t seed = 0; seed < 400; ++seed) {
    engine::Random replay;
    replay.Seed(seed);
    // Uses up the draw that picks the ore. Without it a and b would be one draw out of step with
    // those inside CreateNewAction.
    replay.Range(0, 1);
    const int32_t a = replay.Range(1, 60), b = replay.Range(1, 60);
    const int64_t lo = std::min(5 * a, 30 * b), hi = std::max(5 * a, 30 * b);
    const int64_t q = Draw(seed).quantidade;
    // With a = 6 and b = 1 both bounds are 30; the half-open range is empty and q is the bound
    // itself.
    if (lo == hi) {
      EXPECT_EQ(q, lo) << seed;
    } else {
      EXPECT_GE(q, lo) << seed;
      EXPECT_LT(q, hi) << seed;
    }
    if (5 * a > 30 * b) ++reversed;
  }
  // Makes sure the seeds did produce the reversed case.
  EXPECT_GT(reversed, 0);
}

TEST_F(Research, HigherLevelsFindHigherOresAndDiscoverThem) {
  stats().miningLvl = 60;  // M0..M3
  bool sawM3 = false;
  for (uint64_t seed = 0; seed < 200 && !sawM3; ++seed) sawM3 = Draw(seed).oreKey == "M3";
  EXPECT_TRUE(sawM3);
  EXPECT_EQ(stats().oresDescobertos, 3);
}

TEST_F(Research, NoOreWithinTheLevelAddsNothing) {
  // One below M0's level, so no ore qualifies.
  stats().miningLvl = 0;
  engine::log::ClearLines();
  ActionStats list;
  list.CreateNewAction();
  EXPECT_EQ(list.GetQtdActionDisponiveis(), 0u);
  EXPECT_TRUE(engine::log::Contains("lista de ores possiveis menor que 0, erro"));
}
