#pragma once
// Units one smithing, forging or refining step makes before the stock caps it. Shared by
// the production step and the offline settlement, which must agree to the unit.

#include <cmath>
#include <cstdint>

#include "game/rules/Arithmetic.h"
#include "game/state/PlayerStats.h"

namespace rendimento {

/// Resets times smithing level, plus twice the dexterity (32-bit, wrapping).
inline int32_t Pontos(const PlayerStats& p) {
  return arith::Add32(arith::Mul32(p.resets, p.smithingLvl), arith::Mul32(2, p.GetStatus("destreza")));
}

/// Units per smithing or forging step of a product of this level, at least 1.
inline int64_t Forjadas(const PlayerStats& p, int32_t level) {
  const int64_t n = arith::TruncToInt64(std::floor(static_cast<float>(Pontos(p)) / (1.5f * static_cast<float>(level))));
  return n > 1 ? n : 1;
}

/// Points one refined unit of this item level and target grade needs; 0 only for grades
/// at or below minus the level, which the game never asks for.
inline int32_t NecessarioRefinar(int32_t level, int32_t melhoria) {
  return arith::TruncToInt32(std::floor(1.5f * static_cast<float>(arith::Add32(level, melhoria))));
}

/// Units per refining step for a need other than 0, at least 1.
inline int32_t Refinadas(const PlayerStats& p, int32_t need) {
  const int32_t pontos = Pontos(p);
  const int32_t c = need == -1 && pontos == INT32_MIN ? pontos : pontos / need;
  return c > 1 ? c : 1;
}

}  // namespace rendimento
