// The quiet window's wait and the long step after it, on a fake clock.

#include <gtest/gtest.h>

#include <vector>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/QuietWait.h"

namespace {

using engine::sdl::FramePacer;
using engine::sdl::QuietWaitHooks;
using engine::sdl::WaitQuietly;

// A clock that moves only when the fake event wait sleeps; an event or a stop comes at a
// set time.
struct FakeWait {
  double now = 100;
  double eventAt = 1e300;
  double stopAt = 1e300;
  std::vector<int> slices;
  QuietWaitHooks Hooks() {
    return {[this] { return now; },
            [this](int ms) {
              slices.push_back(ms);
              const double until = now + ms / 1000.0;
              if (eventAt <= until) {
                now = std::max(now, eventAt);
                return true;
              }
              now = until;
              return false;
            },
            [this] { return now >= stopAt; }};
  }
};

TEST(QuietWait, SleepsToTheDueTimeInSlicesThatLookForSignals) {
  struct Case {
    const char* what;
    double seconds, eventAt, stopAt, waited;
  };
  const double start = 100;
  for (const Case& c :
       {Case{"to the due time", 10, 1e300, 1e300, 10}, Case{"an event ends it at once", 10, start + 3.1, 1e300, 3.1},
        Case{"a signal is seen within a slice", 10, 1e300, start + 2.1, 2.25},
        Case{"nothing due: until an event", 1e300, start + 3600, 1e300, 3600},
        Case{"less than a slice", 0.1, 1e300, 1e300, 0.1}, Case{"nothing to wait", 0, start, 1e300, 0}}) {
    FakeWait fake;
    fake.eventAt = c.eventAt;
    fake.stopAt = c.stopAt;
    EXPECT_NEAR(WaitQuietly(c.seconds, 0.25, fake.Hooks()), c.waited, 0.0011) << c.what;
    for (int ms : fake.slices) EXPECT_TRUE(ms > 0 && ms <= 250) << c.what << ": a slice of " << ms << " ms";
  }
}

// The pacer's clock, set by the test.
FramePacer::Clock::time_point fakeNow;
FramePacer::Clock::time_point readFake() { return fakeNow; }

TEST(QuietWait, ThePacerStepsTheWholeWaitButNoMoreThanAFrameAfterAStall) {
  using std::chrono::milliseconds;
  fakeNow = FramePacer::Clock::time_point{} + std::chrono::hours(1);
  FramePacer pacer{60, &readFake};
  EXPECT_NEAR(pacer.BeginFrame(), 1.0 / 60, 1e-9) << "the first frame is one budget";
  // A wait of ten minutes on purpose: the next frame steps all of it.
  fakeNow += milliseconds(16);
  pacer.AllowStep(600);
  fakeNow += std::chrono::seconds(600);
  EXPECT_NEAR(pacer.BeginFrame(), 600.016, 1e-6);
  // The allowance is for one frame: a stall after it is held to kMaxStep.
  fakeNow += std::chrono::seconds(5);
  EXPECT_NEAR(pacer.BeginFrame(), FramePacer::kMaxStep, 1e-9);
  fakeNow += milliseconds(20);
  EXPECT_NEAR(pacer.BeginFrame(), 0.020, 1e-9);
}

}  // namespace
