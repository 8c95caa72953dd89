/*
 * Sleeps in bounded slices until the time is up, an event comes or a stop is asked.
 */
#include "backends/sdl/QuietWait.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

double WaitQuietly(double seconds, double slice, const QuietWaitHooks& hooks) {
  const double start = hooks.now();
  while (true) {
    const double left = seconds - (hooks.now() - start);
    if (!(left > 0)) break;
    // Rounded up, so 0.4 ms left waits 1 ms.
    const int ms = static_cast<int>(std::ceil(std::min(left, slice) * 1000));
    if (ms <= 0 || hooks.waitEvent(ms) || hooks.stop()) break;
  }
  return hooks.now() - start;
}

}  // namespace engine::sdl
