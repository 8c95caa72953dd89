// Between two powers of two every float is a multiple of the same unit u, so while the
// exact sums stay in that stretch each addition rounds to a multiple of u, and the
// increment is the same every time (with a tie only once the first rounding has made the
// multiple even). A stretch is crossed in one jump; only the additions at its ends are done
// one by one, so the cost follows the number of powers of two passed, not of additions.

#include "game/rules/RepeatedSum.h"

#include <cfloat>
#include <cmath>

namespace arith {
namespace {

// total > 0 or total < 0 with step > 0, both finite, |total| normal.
// Returns how many additions starting at total can be jumped over, with the increment
// they all share; 0 when the next addition must be done on its own.
uint64_t Stretch(float total, float step, float next, float after, double& increment) {
  int e;
  std::frexp(total, &e);  // |total| in [2^(e-1), 2^e)
  const double u = std::ldexp(1.0, e - 24);
  // Positive totals may grow up to 2^e, negative ones shrink up to -2^(e-1): within those
  // bounds the floats are exactly the multiples of u.
  const double bound = total > 0 ? std::ldexp(1.0, e) : -std::ldexp(1.0, e - 1);
  const double t = total, c = step;
  if (t + c > bound) return 0;  // exact in double: both lie on a grid 2^48 units wide
  const double d1 = static_cast<double>(next) - t;
  const double d2 = static_cast<double>(after) - static_cast<double>(next);
  // A tie can round the first step one way and the rest the other; once two steps agree
  // the multiple stays even and every further step is the same.
  if (d1 != d2 || d1 <= 0) return 0;
  const double k = d1 / u;                  // whole units per addition
  const double room = (bound - c - t) / u;  // additions from t + j*d1 stay valid while j*k <= room
  double j = std::floor(room / k);
  while (j * k > room) j -= 1;
  while ((j + 1) * k <= room) j += 1;
  increment = d1;
  return static_cast<uint64_t>(j) + 1;
}

}  // namespace

float AddRepeated(float total, float step, uint64_t times) {
  if (times == 0) return total;
  if (step == 0) return total + step;  // only -0 + 0 changes anything, to +0
  if (step < 0) {
    // Rounding to nearest is symmetric; a sum that comes out exactly zero is +0 either way.
    const float mirrored = -AddRepeated(-total, -step, times);
    return mirrored == 0 ? 0.0f : mirrored;
  }
  while (times > 0) {
    const float next = total + step;
    if (next == total || !std::isfinite(total)) return next;  // it never moves again
    if (times == 1 || std::fabs(total) < FLT_MIN) {
      total = next;
      --times;
      continue;
    }
    const float after = next + step;
    double increment = 0;
    const uint64_t run = Stretch(total, step, next, after, increment);
    if (run < 3) {
      total = next;
      --times;
      continue;
    }
    const uint64_t n = run < times ? run : times;
    total = static_cast<float>(static_cast<double>(total) + static_cast<double>(n) * increment);
    times -= n;
  }
  return total;
}

}  // namespace arith
