#pragma once
// A float written in the general decimal form: up to seven significant digits, no
// trailing zeros, an exponent only for very large or small values ("4.5", "0.0735",
// "14.85149", "1E-05").

#include <cstdio>
#include <string>

inline std::string GeneralText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  return buf;
}
