#pragma once
// SIGINT and SIGTERM as a request to close, so that the game closes (and saves) properly.

namespace engine::sdl {

/// While it lives, SIGINT and SIGTERM only set a flag (the previous handlers come back
/// when it goes).
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;
  /// A signal arrived since this watch began.
  static bool Raised();
};

}  // namespace engine::sdl
