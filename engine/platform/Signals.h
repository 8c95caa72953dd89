#pragma once
// SIGINT and SIGTERM as a request to close, so that the game closes (and saves) properly.

namespace engine {

/// While it lives, SIGINT and SIGTERM only set a flag (the previous handlers come back
/// when it goes, and the flag is cleared). The window's loop and the driver's script
/// reading look at it.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;
  /// A signal arrived since this watch began (false when no watch lives).
  static bool Raised();
};

}  // namespace engine
