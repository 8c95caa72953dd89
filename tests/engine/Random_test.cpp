// The random source: ranges, empty ranges, repeatable seeds.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/platform/Random.h"

namespace {

// An equal or reversed pair gives back the first argument, in the integer and the float overload
// alike.
TEST(Random, EmptyRangesGiveTheirStart) {
  engine::Random r;
  EXPECT_EQ(r.Range(4, 4), 4);
  EXPECT_EQ(r.Range(4, 2), 4);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(r.Range(2.5f, 1.0f), 2.5f);
}

TEST(Random, IntegersStayInTheHalfOpenRangeAndReachBothEnds) {
  engine::Random r;
  r.Seed(7);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = r.Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{-3, -2, -1, 0, 1, 2}));
  // The widest range does not overflow.
  const int32_t wide = r.Range(INT32_MIN, INT32_MAX);
  // The width here is 2^32 - 1, more than an int32_t holds. The upper bound stays excluded.
  EXPECT_LT(wide, INT32_MAX);
}

// A seed gives the same integers with every standard library (the desktop's libstdc++,
// the web build's libc++): the numbers libstdc++'s uniform_int_distribution gives.
TEST(Random, ASeedGivesTheSameIntegersEverywhere) {
  struct Case {
    int32_t a, b, expected;
  };
  // All rows draw from one sequence seeded once, so an expected number depends on its row's place.
  // Moving or inserting a row can change those after it.
  const Case cases[] = {
      {0, 100, 75}, {-3, 3, 0}, {0, 7, 5}, {INT32_MIN, INT32_MAX, -1562196929}, {5, 6, 5}, {0, 1000000007, 94068312}};
  engine::Random r;
  r.Seed(42);
  for (const Case& c : cases) EXPECT_EQ(r.Range(c.a, c.b), c.expected) << c.a << ".." << c.b;
#ifdef __GLIBCXX__
  std::mt19937_64 g(7);
  r.Seed(7);
  for (int i = 0; i < 5000; ++i) {
    const int32_t a = -(i * 7919 % 100000), b = a + 1 + (i * 104729 % 3000000);
    // The distribution includes its upper bound, hence b - 1. Both generators run side by side, so
    // taking a different number of raw draws for one range would upset later ones. For i = 1 the
    // range is -7919 to 96811.
    std::uniform_int_distribution<int64_t> d(a, int64_t{b} - 1);
    ASSERT_EQ(r.Range(a, b), d(g)) << a << ".." << b;
  }
#endif
}

TEST(Random, FloatsStayInTheClosedRange) {
  engine::Random r;
  r.Seed(11);
  // Both start outside the range on the wrong side, so the first draw replaces them.
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -0.99f);
  EXPECT_GT(hi, 0.99f);
}

TEST(Random, SameSeedSameSequence) {
  engine::Random a, b;
  a.Seed(42);
  b.Seed(42);
  // Integer and float draws alternate, so both must advance the shared state equally.
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    ASSERT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
  }
  // Seeding again after 200 draws must match a fresh generator, with nothing carried over.
  a.Seed(42);
  engine::Random c;
  c.Seed(42);
  EXPECT_EQ(a.Range(0, 1 << 30), c.Range(0, 1 << 30));
}

}  // namespace
