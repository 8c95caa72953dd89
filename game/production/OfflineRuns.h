#pragma once
// The crafting steps credited for a time away, settled a run at a time. A step yields the
// same as the one before it until the smithing level rises or a material runs short, so
// the steps between two such moments are credited at once; the result is exactly that of
// running the production step the same number of times, stopping at the first that makes
// nothing.

#include <cstdint>
#include <string>

namespace offline {

/// What the steps made together: units, gold and experience, summed in 64 bits (wrapping).
struct Soma {
  int64_t units = 0;
  int64_t gold = 0;
  int64_t exp = 0;
};

/// `actions` steps of ItensForjadas(action, sell, tipo) ("Barra" or "Equipamento").
Soma Forjar(const std::string& action, bool sell, const std::string& tipo, int64_t actions);
/// `actions` steps of QuantidadeItensRefinados(code, melhoria, sell, "Equipamento").
Soma Refinar(const std::string& code, int32_t melhoria, bool sell, int64_t actions);

}  // namespace offline
