// Buying attribute points: free points first, then gold, up to the cap.

#include <string>

#include "game/rules/DefinicoesGerais.h"
#include "game/rules/TextTables.h"
#include "game/state/PlayerStats.h"

std::string PlayerStats::AddStatus(std::string_view status, bool /*x10: buying ten is the button's repeat*/) {
  return Comprar(status).reply;
}

PlayerStats::CompraResult PlayerStats::Comprar(std::string_view status) {
  const int32_t base = GetStatusBase(status);
  const uint64_t cost = DefinicoesGerais::GoldForPointUp(base);
  // The cap bounds the sum of all seven base values, so it also stops free points: with no resets
  // it is 100, and a fresh record's 29 leaves 71 to buy. The 64-bit product cannot overflow.
  if (static_cast<int64_t>(GetPontos()) >= 100 * (static_cast<int64_t>(resets) + 1))
    return {Compra::AtCap, texts::Message(24)};
  if (pontosGastar >= 1) {
    pontosGastar -= 1;
  } else if (gold < cost) {
    // Since gold < cost here, the unsigned difference cannot wrap.
    return {Compra::ShortOfGold, texts::Message(22) + DefinicoesGerais::FormatNumber(cost - gold).first +
                                     texts::Message(23) + std::to_string(static_cast<int64_t>(base) + 1)};
  } else {
    gold -= cost;
  }
  AddAtributo(status);
  upouDeLvl = true;
  // Read again after the addition, so the reply gives the new value.
  return {Compra::Bought, texts::Message(21) + std::to_string(GetStatusBase(status))};
}
