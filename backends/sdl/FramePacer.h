#pragma once
// Frame timing from real time: how long the last frame took, and a sleep that keeps the
// loop at its frame cap so that an idle game leaves the processor alone.

#include <chrono>

namespace engine::sdl {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using NowFn = Clock::time_point (*)();
  /// maxFps <= 0: no cap, no sleeping. now reads the clock (a fake one in tests).
  explicit FramePacer(int maxFps, NowFn now = &Clock::now);
  /// Starts a frame; returns the seconds since the previous one started (one frame's
  /// budget for the first), at most kMaxStep so that a stall does not leap the game ahead.
  double BeginFrame();
  /// Sleeps out what is left of this frame's budget (nothing when late or uncapped).
  void EndFrame();
  /// Forgets the time spent away (after a pause): the next frame counts as one budget.
  void Reset() { started_ = false; }
  /// The loop waited on purpose for about seconds: the next frame may step that long
  /// (plus kMaxStep), not only kMaxStep, so that the frame clock keeps real time.
  void AllowStep(double seconds) { allowance_ = seconds; }

  static constexpr double kMaxStep = 0.25;

 private:
  NowFn now_;
  Clock::duration budget_{};
  Clock::time_point frameStart_{};
  Clock::time_point deadline_{};
  bool started_ = false;
  double allowance_ = 0;
};

}  // namespace engine::sdl
