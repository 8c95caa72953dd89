#pragma once
// Integer arithmetic as the rules state it: 32- and 64-bit values that wrap on overflow
// (two's complement), and float-to-integer truncation that stays defined out of range.

#include <cstdint>
#include <limits>

namespace arith {

inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
inline int32_t Add32(int32_t a, int32_t b) { return Wrap32(static_cast<int64_t>(a) + b); }
inline int32_t Mul32(int32_t a, int32_t b) { return Wrap32(static_cast<int64_t>(a) * b); }
// For counts that must not turn negative (seconds played): the add stops at the bound.
inline int32_t AddSaturated32(int32_t a, int32_t b) {
  const int64_t v = static_cast<int64_t>(a) + b;
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline int64_t Mul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Toward zero; a value that does not fit (or NaN) gives the lowest value, as the
// processor's own conversion does.
inline int32_t TruncToInt32(float f) {
  if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(f);
}
inline int64_t TruncToInt64(float f) {
  if (!(f >= -9223372036854775808.0f && f < 9223372036854775808.0f)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(f);
}

}  // namespace arith
