#pragma once
// A single-precision total that gains the same amount many times over, each addition
// rounded on its own (as a running total kept in a float is), without doing every addition.

#include <cstdint>

namespace arith {

/// total after `times` additions of step, each rounded to the nearest float (halves to
/// even): bit for bit what the loop `for (...) total += step;` gives.
float AddRepeated(float total, float step, uint64_t times);

}  // namespace arith
