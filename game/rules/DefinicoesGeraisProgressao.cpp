// Progression: experience per skill level and the gold an attribute point costs.

#include <cmath>
#include <limits>

#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"

float DefinicoesGerais::ExpToLvl(int32_t level) {
  // 500 * (level / 2)^(2 ln 3), in these steps and precisions; level 0: log(0) = -inf, 3^-inf = 0.
  const double h = static_cast<double>(level) * 0.5;
  const double s = std::pow(h, 2.0);
  const double l = std::log(s);
  const double q = std::pow(3.0, l);
  return static_cast<float>(q) * 500.0f;
}

uint64_t DefinicoesGerais::GoldForPointUp(int32_t level) {
  const double d = static_cast<double>(level);
  const double l = std::log(d / 10.0);
  const double x = std::pow(d + 1.0, l) * 100.0;
  // Converting a double outside the 64-bit range is undefined: very high attributes cost
  // the most gold there is, which no player holds.
  if (!(x >= 0.0)) return 0;
  if (x >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(x);
}

uint64_t DefinicoesGerais::QtdGoldForLevelUpX10(int32_t level) {
  uint64_t total = 0;
  // Wrapped as the rules' 32-bit sums are: a stored attribute may be anything.
  for (int32_t i = 0; i < 10; ++i) total += GoldForPointUp(arith::Add32(level, i));
  return total;
}
