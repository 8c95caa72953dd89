// Experience per level and the gold cost of attribute points.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/rules/DefinicoesGerais.h"

namespace {

// Compares the level curve and the point costs with listed values, exactly, so a change in
// rounding or precision shows up.
TEST(ExpToLvl, ListedValuesExactly) {
  const struct {
    int32_t level;
    float exp;
  } rows[] = {{0, 0.0f},        {1, 109.02836f}, {2, 500.0f},     {3, 1218.6586f},  {5, 3743.9805f},
              {10, 17169.754f}, {20, 78739.85f}, {50, 589600.9f}, {100, 2703887.8f}};
  for (const auto& r : rows) EXPECT_EQ(DefinicoesGerais::ExpToLvl(r.level), r.exp) << "level " << r.level;
}

// The exponent ln(d / 10) is negative below 10 and zero at 10, where the cost is exactly 100. At 1
// it gives 2^-2.303 * 100 = 20.27, cut to 20.
TEST(GoldForPointUp, FallsFromOneToTwoThenRises) {
  const struct {
    int32_t level;
    uint64_t gold;
  } rows[] = {{0, 100}, {1, 20}, {2, 17},   {3, 18},   {4, 22},   {5, 28},    {6, 37},     {7, 47},
              {8, 61},  {9, 78}, {10, 100}, {11, 126}, {20, 825}, {30, 4349}, {50, 56005}, {100, 4122118}};
  for (const auto& r : rows) EXPECT_EQ(DefinicoesGerais::GoldForPointUp(r.level), r.gold) << "level " << r.level;
}

TEST(GoldForPointUp, CostsPastTheRangeReadAsTheLargestValue) {
  // (d + 1)^ln(d / 10) * 100 passes 2^64 somewhere below 3000.
  EXPECT_EQ(DefinicoesGerais::GoldForPointUp(5000), UINT64_MAX);
  // Level 1000 costs roughly 6.6e15, well inside 64 bits.
  EXPECT_LT(DefinicoesGerais::GoldForPointUp(1000), UINT64_MAX);
}

// Starts at the given level and prices each raise at the level reached so far, so 37 covers 37 to
// 46.
TEST(QtdGoldForLevelUpX10, SumsTenSingleRaises) {
  EXPECT_EQ(DefinicoesGerais::QtdGoldForLevelUpX10(1), 428u);  // 20 + 17 + 18 + ... + 100
  EXPECT_EQ(DefinicoesGerais::QtdGoldForLevelUpX10(10), 3228u);
  uint64_t sum = 0;
  for (int32_t i = 0; i < 10; ++i) sum += DefinicoesGerais::GoldForPointUp(37 + i);
  EXPECT_EQ(DefinicoesGerais::QtdGoldForLevelUpX10(37), sum);
}

}  // namespace
