#pragma once
// The bytes a JSON string holds as they are in the texts saves are made of: printable
// ASCII but the quote and the backslash. Saves hold record texts inside texts, so reading
// and writing one runs over every byte of it, eight at a time where it can.

#include <array>
#include <cstdint>
#include <cstring>

namespace engine::json::detail {

inline bool IsPlain(char c) {
  static constexpr auto kPlain = [] {
    std::array<bool, 256> t{};
    for (int u = 0x20; u < 0x80; ++u) t[static_cast<size_t>(u)] = u != '"' && u != '\\';
    return t;
  }();
  return kPlain[static_cast<unsigned char>(c)];
}

/// True when all eight bytes of w are plain: none is non-ASCII, below 0x20, a quote or a
/// backslash. (The tests are exact for the word as a whole, not for each byte.)
inline bool PlainWord(uint64_t w) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  const auto has_zero = [](uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  return ((w & kHigh) | ((w - kOnes * 0x20) & ~w & kHigh) | has_zero(w ^ (kOnes * '"')) |
          has_zero(w ^ (kOnes * '\\'))) == 0;
}

/// The first byte at or after p (up to end) that is not plain.
inline const char* SkipPlain(const char* p, const char* end) {
  for (uint64_t w; end - p >= 8; p += 8) {
    std::memcpy(&w, p, 8);
    if (!PlainWord(w)) break;
  }
  while (p < end && IsPlain(*p)) ++p;
  return p;
}

}  // namespace engine::json::detail
