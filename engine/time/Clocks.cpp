/*
 * Converts UTC moments to ISO 8601 text and back, and keeps the frame, real-time and UTC clocks.
 * BeginFrame advances the frame clock, and with it the real time used when that clock is set by
 * hand. RealTime and UtcNow read the OS unless a manual value is in force. A manual UTC moment
 * stays as SetUtc stored it, and UtcNow adds the frame time passed since.
 */
#include "engine/time/Clocks.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine {

UtcTime ReadableUtc(UtcTime t) {
  using namespace std::chrono;
  static const UtcTime first = sys_days(year(0) / January / 1);
  // Summed in the clock's own unit: a sum in minutes overflows where long has 32 bits (the web build).
  static const UtcTime last = UtcTime(sys_days(year(9999) / December / 31)) + hours(23) + minutes(59) + seconds(59);
  return std::clamp(t, first, last);
}

std::string FormatUtc(UtcTime t) {
  // A moment outside four-digit years would be written as a text ParseUtc cannot read back.
  const auto secs = std::chrono::floor<std::chrono::seconds>(ReadableUtc(t));
  // Flooring matters before 1970: half a second before the epoch becomes second -1, written as
  // 1969-12-31T23:59:59Z, where truncation would give 1970-01-01.
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(secs)};
  const std::chrono::hh_mm_ss hms{secs - std::chrono::floor<std::chrono::days>(secs)};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

std::optional<UtcTime> ParseUtc(std::string_view text) {
  // Digits at fixed places, "YYYY-MM-DDTHH:MM:SS": no signs, spaces or short fields.
  auto digits = [&](size_t at, size_t n, int& out) {
    if (at + n > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int y, mo, d, h, mi, s;
  // The digit checks run first: the one at 17 proves 19 characters, so the separators and
  // substr(19) stay inside the text.
  if (!digits(0, 4, y) || !digits(5, 2, mo) || !digits(8, 2, d) || !digits(11, 2, h) || !digits(14, 2, mi) ||
      !digits(17, 2, s) || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  std::string_view rest = text.substr(19);
  long long micros = 0;
  if (!rest.empty() && rest[0] == '.') {
    size_t i = 1;
    // The first digit counts 100000 microseconds: ".25" gives 200000 + 50000. After six digits
    // scale is 0, so further digits add nothing.
    long long scale = 100000;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
      micros += (rest[i] - '0') * scale;
      scale /= 10;
      ++i;
    }
    if (i == 1) return std::nullopt;
    rest = rest.substr(i);
  }
  if (rest != "Z" && rest != "+00:00" && rest != "") return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                        std::chrono::day(static_cast<unsigned>(d))};
  // ok() refuses dates such as 30 February. Second 60 is let through and rolls over: 23:59:60
  // becomes 00:00:00 of the next day.
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
  return UtcTime(std::chrono::sys_days(ymd)) + std::chrono::hours(h) + std::chrono::minutes(mi) +
         std::chrono::seconds(s) + std::chrono::microseconds(micros);
}

UtcTime SystemUtcNow() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

double Clocks::RealTime() const {
  if (manualReal_) return manualRealTime_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

UtcTime Clocks::UtcNow() const {
  if (!manualUtc_) return SystemUtcNow();
  const std::chrono::duration<double> since(frameTime_ - utcSetAt_);
  // Rounding absorbs the tiny error of summed steps: 0.9999999999 s counts as one second, not
  // 999999 microseconds.
  return *manualUtc_ + std::chrono::round<std::chrono::microseconds>(since);
}

void Clocks::BeginFrame(double dt) {
  if (dt < 0) dt = 0;
  delta_ = dt;
  frameTime_ += dt;
  manualRealTime_ += dt;
  ++frames_;
}

void Clocks::SetManualRealTime(bool manual) {
  // Read while manualReal_ is still false, so the steady clock's value is carried over; a repeated
  // call keeps the reading.
  if (manual && !manualReal_) manualRealTime_ = RealTime();
  manualReal_ = manual;
}

void Clocks::SetRealTime(double seconds) {
  manualReal_ = true;
  manualRealTime_ = seconds;
}

void Clocks::SetUtc(UtcTime t) {
  manualUtc_ = t;
  utcSetAt_ = frameTime_;
}

void Clocks::UseSystemUtc() { manualUtc_.reset(); }

}  // namespace engine
