#include "engine/platform/Random.h"

namespace engine {

int32_t Random::Range(int32_t a, int32_t b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int64_t> d(a, static_cast<int64_t>(b) - 1);
  return static_cast<int32_t>(d(gen_));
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
