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

/// The first byte at or after p (up to end) that is not plain.
inline const char* SkipPlain(const char* p, const char* end) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  const auto has_zero = [](uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  // A word passes when no byte is non-ASCII, below 0x20, a quote or a backslash; a word
  // that does not is finished byte by byte.
  while (end - p >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    const uint64_t odd =
        (w & kHigh) | ((w - kOnes * 0x20) & ~w & kHigh) | has_zero(w ^ (kOnes * '"')) | has_zero(w ^ (kOnes * '\\'));
    if (odd) break;
    p += 8;
  }
  while (p < end && IsPlain(*p)) ++p;
  return p;
}

}  // namespace engine::json::detail
