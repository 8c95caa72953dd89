#include "backends/sdl/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::sdl {
namespace {

// Area of a fan (centre first) or of a convex outline (fanned from its first point).
float fanArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 1; i + 1 < p.size(); ++i)
    a += std::fabs((p[i].x - p[0].x) * (p[i + 1].y - p[0].y) - (p[i + 1].x - p[0].x) * (p[i].y - p[0].y)) / 2;
  return a;
}

bool inFan(const std::vector<Vec2>& fan, Vec2 q) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
    const float d1 = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    const float d2 = (c.x - b.x) * (q.y - b.y) - (c.y - b.y) * (q.x - b.x);
    const float d3 = (a.x - c.x) * (q.y - c.y) - (a.y - c.y) * (q.x - c.x);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

const Rect kBox{0, 0, 100, 100};
const Vec2 kCentre{50, 50};

struct RadialCase {
  int origin;
  float amount;
  Vec2 covered;    // a point the fill reaches
  Vec2 uncovered;  // a point it does not
  float area;      // the fill goes by angle, not by area
};

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFill, SweepsClockwiseFromItsOrigin) {
  const RadialCase c = GetParam();
  const auto fan = RadialFan(RectOutline(kBox), kCentre, c.origin, c.amount);
  EXPECT_NEAR(fanArea(fan), c.area, 1);
  EXPECT_TRUE(inFan(fan, c.covered));
  EXPECT_FALSE(inFan(fan, c.uncovered));
}

// Screen y grows downwards: from the bottom, clockwise goes to the left first.
INSTANTIATE_TEST_SUITE_P(Origins, RadialFill,
                         ::testing::Values(RadialCase{0, 0.25f, {20, 80}, {80, 80}, 2500},    // bottom -> left
                                           RadialCase{1, 0.25f, {80, 80}, {80, 20}, 2500},    // right -> bottom
                                           RadialCase{2, 0.25f, {80, 20}, {20, 20}, 2500},    // top -> right
                                           RadialCase{3, 0.25f, {20, 20}, {20, 80}, 2500},    // left -> top
                                           RadialCase{2, 0.5f, {80, 80}, {20, 50.5f}, 5000},  // right half
                                           // all but the 36 degrees left of the top: 1250 tan 36
                                           RadialCase{2, 0.9f, {10, 40}, {45, 5}, 10000 - 908.17f}));

TEST(RadialFillEdges, NothingAtZeroAndTheWholeShapeAtOne) {
  EXPECT_TRUE(RadialFan(RectOutline(kBox), kCentre, 0, 0).empty());
  EXPECT_NEAR(fanArea(RadialFan(RectOutline(kBox), kCentre, 0, 1)), 10000, 1);
  const auto round = RoundedRectOutline(kBox, 20);
  EXPECT_NEAR(fanArea(RadialFan(round, kCentre, 2, 1)), fanArea(round), 1);
}

struct LinearCase {
  bool horizontal;
  int origin;
  Vec2 kept;
  Vec2 cut;
};

class LinearFill : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearFill, KeepsTheFractionNextToItsOrigin) {
  const LinearCase c = GetParam();
  const auto part = ClipLinearFill(RectOutline(kBox), kBox, c.horizontal, c.origin, 0.3f);
  EXPECT_NEAR(fanArea(part), 3000, 1);
  EXPECT_TRUE(inFan(part, c.kept));
  EXPECT_FALSE(inFan(part, c.cut));
}

INSTANTIATE_TEST_SUITE_P(Origins, LinearFill,
                         ::testing::Values(LinearCase{true, 0, {10, 50}, {40, 50}},     // from the left
                                           LinearCase{true, 1, {90, 50}, {60, 50}},     // from the right
                                           LinearCase{false, 0, {50, 90}, {50, 60}},    // from the bottom
                                           LinearCase{false, 1, {50, 10}, {50, 40}}));  // from the top

TEST(RoundedOutline, CutsTheCornersAndKeepsTheSides) {
  const auto round = RoundedRectOutline(kBox, 20);
  const float cornerLoss = 4 * (400 - 3.14159f * 400 / 4);
  EXPECT_NEAR(fanArea(round), 10000 - cornerLoss, 15);
  EXPECT_FALSE(inFan(round, {2, 2}));
  EXPECT_TRUE(inFan(round, {50, 1}));
  // A radius beyond half the box makes a stadium, not a broken shape.
  EXPECT_NEAR(fanArea(RoundedRectOutline({0, 0, 100, 40}, 500)), 60 * 40 + 3.14159f * 400, 20);
}

TEST(Rotation, TurnsClockwiseOnScreen) {
  std::vector<Vec2> p{{60, 50}};
  RotateAround(p, kCentre, 90);
  EXPECT_NEAR(p[0].x, 50, 1e-4);
  EXPECT_NEAR(p[0].y, 60, 1e-4);  // right of centre goes below it
}

}  // namespace
}  // namespace engine::sdl
