/*
 * Pauses and resumes coroutines by the frame clock: WaitSeconds stores the wake-up time and
 * current frame in the promise, and Tick resumes the body once both are passed.
 */
#include "engine/time/Routine.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
constexpr double kWakeSlack = 1e-9;
}  // namespace

bool Routine::Tick(double now, uint64_t frame) {
  if (Done()) return false;
  auto& p = h_.promise();
  // A frame clock summed from steps like 1/30 s lands a hair below the exact time.
  if (frame <= p.waitedFrame || now + kWakeSlack < p.wakeAt) return true;
  h_.resume();
  if (h_.done() && p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
      log::Error("routine failed");
    }
    p.error = nullptr;
  }
  return !h_.done();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  World* w = World::Current();
  const double now = w ? w->GetClocks().FrameTimeExact() : 0;
  // With 0 or less the wake-up time is already reached, so the frame check in Tick alone holds the
  // body until the next frame.
  p.wakeAt = now + (seconds > 0 ? seconds : 0);
  p.waitedFrame = w ? w->GetClocks().FrameCount() : 0;
}

}  // namespace engine
