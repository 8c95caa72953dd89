/*
 * Measures each frame's step and sleeps until a running deadline, with BeginFrame first and
 * EndFrame after the work.
 */
#include "backends/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine::sdl {

FramePacer::FramePacer(int maxFps, NowFn now) : now_(now) {
  if (maxFps > 0) budget_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / maxFps));
}

double FramePacer::BeginFrame() {
  const Clock::time_point now = now_();
  double dt = budget_.count() > 0 ? std::chrono::duration<double>(budget_).count() : 1.0 / 60;
  if (started_) dt = std::chrono::duration<double>(now - frameStart_).count();
  if (!started_ || now > deadline_ + budget_) deadline_ = now;  // far behind: do not race to catch up
  started_ = true;
  frameStart_ = now;
  // Deadlines advance by a fixed budget, so a slightly late wake-up shortens the next sleep
  // instead of slowing the rate.
  deadline_ += budget_;
  const double most = kMaxStep + allowance_;
  // The allowance serves one frame.
  allowance_ = 0;
  return std::clamp(dt, 0.0, most);
}

void FramePacer::EndFrame() {
  if (budget_.count() <= 0) return;
  if (now_() < deadline_) std::this_thread::sleep_until(deadline_);
}

}  // namespace engine::sdl
