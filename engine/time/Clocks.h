#pragma once
// The three clocks the game reads. Nothing in the game reads the OS clock directly:
// the frame loop drives these, and tests and the driver set them by hand.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment in universal time.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// t held within the moments ParseUtc reads (years 0000 to 9999).
UtcTime ReadableUtc(UtcTime t);
/// ISO 8601 text of t in UTC to the second, e.g. "2026-12-22T21:04:42Z"; a moment outside
/// years 0000 to 9999 is written as the nearest one inside, so that every text reads back.
std::string FormatUtc(UtcTime t);
/// Reads the text FormatUtc writes (also accepts a fraction of a second, a "+00:00"
/// offset, or a space instead of "T"); nullopt for anything else.
std::optional<UtcTime> ParseUtc(std::string_view text);
/// The OS clock in UTC (the only place that reads it).
UtcTime SystemUtcNow();

/// The fixed physics step, seconds.
inline constexpr double kFixedStep = 0.02;

/// Frame clock, real-time clock and UTC clock.
class Clocks {
 public:
  /// Seconds of game time at the current frame (the time of the frame, not of the call).
  float FrameTime() const { return static_cast<float>(frameTime_); }
  /// The same in double precision, for the engine's own bookkeeping.
  double FrameTimeExact() const { return frameTime_; }
  /// Seconds between the previous frame and this one.
  float DeltaTime() const { return static_cast<float>(delta_); }
  /// Seconds since the application started. Live: read from a steady clock; by hand:
  /// advanced by the loop.
  double RealTime() const;
  /// The current UTC moment. Live: the OS clock; set by hand: the set moment plus the
  /// time the loop has advanced since.
  UtcTime UtcNow() const;
  /// Number of frames run so far.
  uint64_t FrameCount() const { return frames_; }

  /// Called by the loop at the start of each frame.
  void BeginFrame(double dt);
  /// Real-time clock follows the loop instead of the steady clock (tests, headless),
  /// going on from its current reading.
  void SetManualRealTime(bool manual);
  /// Makes the real-time clock follow the loop from seconds, so that runs repeat.
  void SetRealTime(double seconds);
  /// Fixes the UTC clock at t; from then on it advances with the loop.
  void SetUtc(UtcTime t);
  /// Back to the OS clock.
  void UseSystemUtc();

 private:
  double frameTime_ = 0;
  double delta_ = 0;
  uint64_t frames_ = 0;
  bool manualReal_ = false;
  double manualRealTime_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  // A set UTC moment and the frame time it was set at; UtcNow adds the frame time since,
  // so that thousands of frames of 1/60 s add up to the exact seconds.
  std::optional<UtcTime> manualUtc_;
  double utcSetAt_ = 0;
};

}  // namespace engine
