#pragma once
// The one random source of the game. Seedable so that tests and scripts repeat.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  /// Starts the sequence anew from seed.
  void Seed(uint64_t seed) { gen_.seed(seed); }
  /// An integer in [a, b); a when b <= a.
  int32_t Range(int32_t a, int32_t b);
  /// A float in [a, b], both ends included; a when b <= a.
  float Range(float a, float b);

 private:
  std::mt19937_64 gen_{std::random_device{}()};
};

}  // namespace engine
