// When the world next has something to do on the clock, so that a window with nothing
// changing may sleep until then.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace {

constexpr double kDt = 1.0 / 60;
constexpr double kNotDue = engine::Component::kNotDue;

// Says when its OnUpdate next matters.
class Timer : public engine::Cloneable<Timer> {
 public:
  double due = kNotDue;
  int updates = 0;
  void OnUpdate() override { ++updates; }
  double NextUpdateDue() const override { return due; }
};

// Has an OnUpdate and says nothing: it wants every frame.
class EveryFrame : public engine::Cloneable<EveryFrame> {
 public:
  void OnUpdate() override {}
};

engine::Routine WaitThen(double seconds, bool* done) {
  co_await engine::WaitSeconds{seconds};
  *done = true;
}

TEST(NextDue, TheEarliestOfTheTimersAndTheRoutinesThatWouldRun) {
  engine::World world;
  auto& o = world.CreateObject("O");
  auto& a = o.AddComponent<Timer>();
  auto& b = o.AddComponent<Timer>();
  world.Step(kDt);  // started
  EXPECT_EQ(world.NextDue(), kNotDue) << "nothing waits on the clock";
  a.due = 5;
  b.due = 3;
  EXPECT_DOUBLE_EQ(world.NextDue(), 3);
  // A disabled one, or one on an inactive object, gets no OnUpdate: its time does not count.
  b.enabled = false;
  EXPECT_DOUBLE_EQ(world.NextDue(), 5);
  bool done = false;
  world.CreateObject("Label").AddComponent<engine::Text>().StartRoutine(WaitThen(2, &done));
  EXPECT_EQ(world.NextDue(), 0) << "the label starts on the next frame";
  world.Step(kDt);
  EXPECT_NEAR(world.NextDue(), kDt + 2, 1e-9) << "the routine's wake, on a label";
  o.SetActive(false);
  world.Step(kDt);
  EXPECT_NEAR(world.NextDue(), kDt + 2, 1e-9);
  world.Advance(2.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(world.NextDue(), kNotDue);
}

TEST(NextDue, NowWhileAnythingWantsEveryFrameOrIsAboutToStart) {
  engine::World world;
  auto& o = world.CreateObject("O");
  o.AddComponent<Timer>();
  EXPECT_EQ(world.NextDue(), 0) << "a component still to start has its first frame next";
  world.Step(kDt);
  EXPECT_EQ(world.NextDue(), kNotDue);
  o.AddComponent<EveryFrame>();
  world.Step(kDt);
  EXPECT_LE(world.NextDue(), world.GetClocks().FrameTimeExact());
  world.Destroy(o);
  EXPECT_EQ(world.NextDue(), 0) << "a removal waits for the end of the frame";
  world.Step(kDt);
  EXPECT_EQ(world.NextDue(), kNotDue);
}

TEST(NextDue, ASleepThatEndsAtTheDueTimeRunsTheTimerInItsFirstFrame) {
  // What a window does: one frame that steps the whole wait.
  engine::World world;
  auto& t = world.CreateObject("O").AddComponent<Timer>();
  world.Step(kDt);
  t.due = 10;
  const int before = t.updates;
  world.Step(world.NextDue() - world.GetClocks().FrameTimeExact() + 0.001);
  EXPECT_EQ(t.updates, before + 1);
  EXPECT_GT(world.GetClocks().FrameTimeExact(), 10);
}

}  // namespace
