// The clocks under a loop driven by hand, and the UTC text format.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/World.h"
#include "engine/time/Clocks.h"

namespace {

using engine::FormatUtc;
using engine::ParseUtc;

// Steps worlds by known amounts and checks the frame clock, the fixed steps, the real time and the
// UTC time against them, then checks the reading and writing of UTC texts. No test waits for real
// time: the clocks move with the steps, or are set by hand. The helper here turns a text into a
// moment; a bad text fails the test but still yields a default value, so the caller can go on.
engine::UtcTime Utc(const char* text) {
  auto t = ParseUtc(text);
  EXPECT_TRUE(t) << text;
  return t.value_or(engine::UtcTime{});
}

// Counts the fixed updates its object receives.
class FixedCounter : public engine::Cloneable<FixedCounter> {
 public:
  int steps = 0;
  void OnFixedUpdate() override { ++steps; }
};

TEST(Clocks, FrameClockFollowsTheSteps) {
  engine::World world;
  for (int i = 0; i < 4; ++i) world.Step(0.25);
  const engine::Clocks& c = world.GetClocks();
  EXPECT_EQ(c.FrameTime(), 1.0f);
  EXPECT_EQ(c.DeltaTime(), 0.25f);
  EXPECT_EQ(c.FrameCount(), 4u);
}

TEST(Clocks, FixedStepsAreWholeFiftiethsOfTheTimeRun) {
  struct Case {
    double dt;
    int frames;
  };
  for (Case c : {Case{1.0 / 60, 600}, Case{0.02, 100}, Case{0.05, 40}, Case{0.013, 333}, Case{0.5, 7}}) {
    engine::World world;
    auto& counter = world.CreateObject("Body").AddComponent<FixedCounter>();
    for (int i = 0; i < c.frames; ++i) world.Step(c.dt);
    // The component starts in the first frame, before that frame's fixed steps.
    EXPECT_EQ(counter.steps, static_cast<int>(std::floor(c.dt * c.frames / 0.02 + 1e-9))) << c.dt;
  }
}

// A window that slept until its next due time steps the whole wait in one frame: the
// frame clock takes all of it, the fixed steps only what one frame may catch up.
TEST(Clocks, ALongStepKeepsTheFrameClockAndCatchesUpAtMostASecondOfFixedSteps) {
  engine::World world;
  auto& counter = world.CreateObject("Body").AddComponent<FixedCounter>();
  int physics = 0;
  world.Physics().step = [&physics](double) { ++physics; };
  // A short first frame, half a fixed step long, starts the component without a fixed update.
  world.Step(0.01);
  world.Step(3600);
  EXPECT_EQ(world.GetClocks().FrameTimeExact(), 3600.01);
  EXPECT_EQ(world.GetClocks().DeltaTime(), 3600.0f);
  // The small addition guards the cut to an integer in the same way.
  const int most = static_cast<int>(engine::World::kMaxFixedCatchUp / engine::kFixedStep + 1e-9);
  EXPECT_EQ(counter.steps, most);
  EXPECT_EQ(physics, most);
  // Nothing more is owed afterwards: the next frames run their own steps only.
  for (int i = 0; i < 5; ++i) world.Step(0.02);
  // The hour that was not caught up is dropped, not spread over later frames: five frames of 0.02
  // s add just five steps.
  EXPECT_EQ(counter.steps, most + 5);
}

TEST(Clocks, ManualRealTimeMovesOnlyWithTheLoop) {
  engine::World world;
  engine::Clocks& c = world.GetClocks();
  c.SetRealTime(0);
  EXPECT_EQ(c.RealTime(), 0);
  world.Step(0.5);
  world.Step(0.75);
  // 0.5 and 0.75 are exact in binary, so the sum can be compared without a tolerance.
  EXPECT_EQ(c.RealTime(), 1.25);
}

TEST(Clocks, SetUtcAdvancesWithTheFramesToTheExactSecond) {
  // 1/60 and 1/144 have no exact binary form. Over an hour, 518400 frames at 144 a second, the
  // error must not cost even one second.
  for (double fps : {60.0, 30.0, 144.0}) {
    engine::World world;
    world.GetClocks().SetUtc(Utc("2026-03-01T23:00:00Z"));
    world.Advance(3600, fps);
    EXPECT_EQ(FormatUtc(world.GetClocks().UtcNow()), "2026-03-02T00:00:00Z") << fps << " fps";
  }
}

TEST(Clocks, SettingUtcAgainStartsFromTheNewMoment) {
  engine::World world;
  engine::Clocks& c = world.GetClocks();
  c.SetUtc(Utc("2026-01-01T00:00:00Z"));
  world.Advance(10);
  c.SetUtc(Utc("2030-06-15T12:00:00Z"));
  // The ten seconds run since the first setting must not be added to the new moment.
  EXPECT_EQ(FormatUtc(c.UtcNow()), "2030-06-15T12:00:00Z");
  world.Advance(90);
  EXPECT_EQ(FormatUtc(c.UtcNow()), "2030-06-15T12:01:30Z");
}

TEST(Clocks, UtcTextsReadBack) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"2026-12-22T21:04:42Z", "2026-12-22T21:04:42Z"},      {"2026-12-22 21:04:42", "2026-12-22T21:04:42Z"},
      {"2026-12-22T21:04:42+00:00", "2026-12-22T21:04:42Z"}, {"2026-12-22T21:04:42.999Z", "2026-12-22T21:04:42Z"},
      {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z"},      {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    auto t = ParseUtc(c.in);
    ASSERT_TRUE(t) << c.in;
    EXPECT_EQ(FormatUtc(*t), c.out) << c.in;
  }
  // The fraction is kept in the value although the formatted text leaves it out.
  EXPECT_EQ(Utc("2026-12-22T21:04:42.25Z") - Utc("2026-12-22T21:04:42Z"), std::chrono::milliseconds(250));
}

TEST(Clocks, BadUtcTextsAreRefused) {
  // Among the refused are a date alone, a leap day in a common year, hour 24, minute 60, an offset
  // other than zero, a point with no digits after it, single-digit fields, and extra characters
  // before or after.
  for (const char* bad :
       {"", "yesterday", "2026-12-22", "2026-13-01T00:00:00Z", "2025-02-29T00:00:00Z", "2026-01-01T24:00:00Z",
        "2026-01-01T00:60:00Z", "2026-01-01T00:00:00+01:00", "2026-01-01T00:00:00Zjunk", "2026-01-01T00:00:00.Z",
        " 2026-01-01T00:00:00Z", "2026-1-1T0:0:0Z", "+2026-01-01T00:00:00Z"})
    EXPECT_FALSE(ParseUtc(bad)) << '"' << bad << '"';
}

}  // namespace
