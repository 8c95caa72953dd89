#pragma once
// The wait of a window with nothing to show: it sleeps until an event comes or the
// world's next due time, looking at signals and the close now and then without running
// a frame for them.

#include <functional>

namespace engine::sdl {

/// What a quiet wait needs from the outside world (SDL and the OS clock in the window;
/// a fake clock in tests).
struct QuietWaitHooks {
  /// Seconds on a steady clock.
  std::function<double()> now;
  /// Waits up to ms milliseconds for an event, leaving it queued; true when one came.
  std::function<bool(int ms)> waitEvent;
  /// True when the wait must end for the loop to look (a signal, a close asked).
  std::function<bool()> stop;
};

/// Waits up to seconds (which may be endless), in slices of at most slice seconds with
/// hooks.stop looked at between them; ends at once on an event. Returns the seconds
/// waited by hooks.now.
double WaitQuietly(double seconds, double slice, const QuietWaitHooks& hooks);

}  // namespace engine::sdl
