// A float total that gains the same step many times equals the loop that adds it one
// step at a time, bit for bit: ties, stretches between powers of two, signs, stalls.
#include "game/rules/RepeatedSum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

float Loop(float total, float step, uint64_t times) {
  for (uint64_t i = 0; i < times; ++i) total += step;
  return total;
}

void ExpectSame(float total, float step, uint64_t times) {
  const float want = Loop(total, step, times);
  const float got = arith::AddRepeated(total, step, times);
  ASSERT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want))
      << "total " << std::hexfloat << total << " step " << step << " times " << std::dec << times << ": got " << got
      << ", want " << want;
}

TEST(RepeatedSum, ChosenCases) {
  const struct {
    float total, step;
    uint64_t times;
  } rows[] = {
      {0, 1, 0},           {-0.0f, 0, 3},       {-0.0f, 0, 0},
      {0, 6, 1000000},     {33554432, 6, 1000},                       // unit 4: 1.5 units per step is a tie every time
      {33554436, 6, 1000}, {33554432, 2, 10},                         // half a unit: stalls on an even multiple
      {33554436, 2, 10},   {16777215, 1, 5},    {1e12f, 60, 100000},  // far below a unit: nothing moves
      {-1e6f, 7, 400000},                                             // through zero from below
      {-5, -0.5f, 20},     {5, -2.5f, 4},       {0.1f, 0.1f, 100000},
      {1, 3.0e-8f, 10},    {3.0e38f, 1e38f, 5},  // up to infinity
      {-100, 25, 4},                             // lands on exactly zero
  };
  for (const auto& r : rows) ExpectSame(r.total, r.step, r.times);
}

TEST(RepeatedSum, RandomTotalsStepsAndCounts) {
  std::mt19937_64 rng(20261223);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto logUniform = [&](double lo, double hi) { return std::exp(std::log(lo) + unit(rng) * std::log(hi / lo)); };
  for (int i = 0; i < 40000; ++i) {
    float total;
    switch (rng() % 4) {
      case 0:
        total = 0;
        break;
      case 1:
        total = static_cast<float>(logUniform(1, 1e13));
        break;
      case 2:
        total = -static_cast<float>(logUniform(1, 1e9));
        break;
      default:
        total = static_cast<float>(std::ldexp(1.0, static_cast<int>(rng() % 40)) + static_cast<double>(rng() % 64));
        break;
    }
    float step;
    if (rng() % 3 == 0)
      step = static_cast<float>(logUniform(1e-3, 1e6)) * (rng() % 8 == 0 ? -1.0f : 1.0f);
    else
      step = static_cast<float>(1 + rng() % 5000);  // whole experience, as the game adds it
    const uint64_t times = static_cast<uint64_t>(logUniform(1, i % 100 == 0 ? 3e6 : 3e4));
    ExpectSame(total, step, times);
  }
}

}  // namespace
