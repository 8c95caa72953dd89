// Routines that wait on the frame clock, and end with their component.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

namespace {

// Marks when the coroutine frame goes away, finished or not.
struct Guard {
  bool* gone;
  ~Guard() { *gone = true; }
};

// The parameters are taken by value so that they live in the coroutine frame. A reference to then
// would dangle after the first suspension, because callers pass a temporary lambda.
engine::Routine WaitThen(double seconds, std::function<void()> then, bool* gone) {
  // Destroyed with the frame, so gone is set both after then() has run and when the routine is
  // dropped in the middle of its wait.
  Guard g{gone};
  co_await engine::WaitSeconds{seconds};
  then();
}

// Starts whatever the test gives it, from OnCreate or from its first OnUpdate.
class Runner : public engine::Cloneable<Runner> {
 public:
  std::function<void(Runner&)> onCreate;
  std::function<void(Runner&)> onFirstUpdate;
  void OnCreate() override {
    if (onCreate) onCreate(*this);
  }
  void OnUpdate() override {
    // The member is emptied before the call, so the function runs once and may set a new one for
    // the next update.
    if (auto f = std::exchange(onFirstUpdate, nullptr)) f(*this);
  }
};

Runner& AddRunner(engine::World& world) { return world.CreateObject("Runner").AddComponent<Runner>(); }

TEST(Routine, WakesOnTheFirstFrameThatReachesItsTime) {
  // Steps whose sums land a little below or above the exact time alike.
  for (double dt : {0.5, 1.0 / 60, 1.0 / 30, 0.1, 0.05, 0.7}) {
    engine::World world;
    // Zero doubles as "not woken yet" and keeps the loop below going.
    uint64_t wokeAt = 0;
    bool gone = false;
    auto& r = AddRunner(world);
    r.StartRoutine(WaitThen(
        15, [&] { wokeAt = world.GetClocks().FrameCount(); }, &gone));
    for (int i = 0; i < 2000 && !wokeAt; ++i) world.Step(dt);
    // Rounds up to the first frame at or past 15 seconds: dt 0.7 gives 21.43, so frame 22. The
    // 1e-6 keeps a quotient a hair above a whole number, such as 150 for dt 0.1, from adding a
    // frame.
    EXPECT_EQ(wokeAt, static_cast<uint64_t>(std::ceil(15 / dt - 1e-6))) << "dt " << dt;
    EXPECT_TRUE(gone);
  }
}

TEST(Routine, NeverGoesOnInTheFrameItStartedWaitingIn) {
  engine::World world;
  int woke = 0;
  bool gone = false;
  auto& r = AddRunner(world);
  // Started from inside a frame, even a wait of zero must last until the next one.
  r.onFirstUpdate = [&](Runner& self) {
    self.StartRoutine(WaitThen(
        0, [&] { ++woke; }, &gone));
  };
  world.Step(1.0);
  EXPECT_EQ(woke, 0);
  world.Step(1.0 / 60);
  EXPECT_EQ(woke, 1);
}

TEST(Routine, EndsWhenItsComponentIsDestroyed) {
  engine::World world;
  bool woke = false, gone = false;
  auto& r = AddRunner(world);
  r.StartRoutine(WaitThen(
      1, [&] { woke = true; }, &gone));
  world.Step(0.5);
  world.Destroy(r.Object());
  // Only 0.75 of the 1 second has passed here, so gone must come from the removal and not from
  // waking.
  world.Step(0.25);
  EXPECT_TRUE(gone);
  world.Step(2);
  EXPECT_FALSE(woke);
}

TEST(Routine, KeepsWaitingWhileHiddenAndPausesWhileInactive) {
  engine::World world;
  bool woke = false, gone = false;
  auto& r = AddRunner(world);
  r.StartRoutine(WaitThen(
      1, [&] { woke = true; }, &gone));
  r.Object().SetActive(false);
  world.Step(2);
  EXPECT_FALSE(woke);
  // The clock ran on while the object was inactive and the wake time is long past, so a short step
  // is enough. Only the resuming was held back.
  r.Object().SetActive(true);
  world.Step(0.1);
  EXPECT_TRUE(woke);

  woke = false;
  r.StartRoutine(WaitThen(
      1, [&] { woke = true; }, &gone));
  r.Object().SetShown(false);
  world.Step(0.6);
  world.Step(0.6);
  EXPECT_TRUE(woke);
}

// self, steps and gone are references, so what they name must outlive the routine.
engine::Routine Chain(Runner& self, int& steps, bool& gone) {
  co_await engine::WaitSeconds{1};
  ++steps;
  // Many new routines at once, so that the list they live in must grow.
  for (int i = 0; i < 16; ++i)
    self.StartRoutine(WaitThen(
        1, [&steps] { ++steps; }, &gone));
  co_await engine::WaitSeconds{1};
  ++steps;
}

TEST(Routine, MayStartMoreOnItsOwnComponent) {
  engine::World world;
  int steps = 0;
  bool gone = false;
  auto& r = AddRunner(world);
  r.StartRoutine(Chain(r, steps, gone));
  world.Step(1);
  EXPECT_EQ(steps, 1);
  world.Step(1);
  // The 16 routines started at second 1 fall due at second 2, together with Chain's own second
  // wait.
  EXPECT_EQ(steps, 1 + 16 + 1);
}

// The routine stops itself while running. It still goes on to its next co_await, and from there it
// must never resume.
engine::Routine StopAll(Runner& self, bool& afterStop) {
  co_await engine::WaitSeconds{1};
  self.StopAllRoutines();
  co_await engine::WaitSeconds{1};
  afterStop = true;
}

TEST(Routine, StoppingAllFromInsideOneEndsThemAll) {
  engine::World world;
  bool afterStop = false, otherWoke = false, gone = false;
  auto& r = AddRunner(world);
  r.StartRoutine(StopAll(r, afterStop));
  r.StartRoutine(WaitThen(
      1.5, [&] { otherWoke = true; }, &gone));
  world.Step(1);
  EXPECT_TRUE(gone);
  // Passes both remaining wake times, 1.5 and 2 seconds.
  world.Step(5);
  EXPECT_FALSE(afterStop);
  EXPECT_FALSE(otherWoke);
}

engine::Routine Throws() {
  // The wait makes the exception come out of a resumed routine, inside a Step.
  co_await engine::WaitSeconds{0};
  throw std::runtime_error("broken wait");
}

TEST(Routine, AFailureIsLoggedAndTheFrameGoesOn) {
  engine::World world;
  // Lines logged earlier could otherwise satisfy the Contains check.
  engine::log::ClearLines();
  auto& r = AddRunner(world);
  r.StartRoutine(Throws());
  EXPECT_NO_THROW(world.Step(0.1));
  EXPECT_NO_THROW(world.Step(0.1));
  EXPECT_TRUE(engine::log::Contains("routine failed: broken wait"));
}

}  // namespace
