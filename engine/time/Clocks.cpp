#include "engine/time/Clocks.h"

#include <cstdio>
#include <ctime>

namespace engine {

std::string FormatUtc(UtcTime t) {
  const auto secs = std::chrono::floor<std::chrono::seconds>(t);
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
  int y, mo, d, h, mi, s;
  int used = 0;
  std::string str(text);
  if (std::sscanf(str.c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
    return std::nullopt;
  std::string_view rest = text.substr(static_cast<size_t>(used));
  long long micros = 0;
  if (!rest.empty() && rest[0] == '.') {
    size_t i = 1;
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
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
  return std::chrono::sys_days(ymd) + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(s) +
         std::chrono::microseconds(micros);
}

UtcTime SystemUtcNow() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

double Clocks::RealTime() const {
  if (manualReal_) return manualRealTime_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

UtcTime Clocks::UtcNow() const { return manualUtc_ ? *manualUtc_ : SystemUtcNow(); }

void Clocks::BeginFrame(double dt) {
  if (dt < 0) dt = 0;
  delta_ = dt;
  frameTime_ += dt;
  manualRealTime_ += dt;
  if (manualUtc_)
    *manualUtc_ += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(dt));
  ++frames_;
}

void Clocks::SetManualRealTime(bool manual) {
  if (manual && !manualReal_) manualRealTime_ = RealTime();
  manualReal_ = manual;
}

void Clocks::SetUtc(UtcTime t) { manualUtc_ = t; }
void Clocks::UseSystemUtc() { manualUtc_.reset(); }

}  // namespace engine
