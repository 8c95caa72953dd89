#include "engine/platform/Random.h"

namespace engine {

int32_t Random::Range(int32_t a, int32_t b) {
  if (b <= a) return a;
  // What libstdc++'s uniform_int_distribution<int64_t> does with a 64-bit engine (Lemire's
  // nearly divisionless method), written out so that a seed gives the same numbers with
  // any standard library (the web build has libc++, whose distribution differs).
  __extension__ using Wide = unsigned __int128;
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  Wide product = static_cast<Wide>(gen_()) * range;
  auto low = static_cast<uint64_t>(product);
  if (low < range) {
    const uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      product = static_cast<Wide>(gen_()) * range;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<int32_t>(a + static_cast<int64_t>(product >> 64));
}

float Random::Range(float a, float b) {
  if (!(b > a)) return a;
  // 24 random bits give every step of a float in [0, 1], both ends included.
  const uint64_t bits = gen_() >> 40;
  const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  const float v = a + (b - a) * t;
  return v > b ? b : v;
}

}  // namespace engine
