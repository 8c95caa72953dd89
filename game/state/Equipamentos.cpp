/*
 * Builds an equipment entry whose bonuses grow with its grade: a catalogue forca of 5 at grade 2
 * gives 15.
 */
#include "game/state/Equipamentos.h"

#include <utility>

#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesItens.h"

Equipamentos::Equipamentos(std::string n, std::string k, int64_t q, int32_t l, int32_t m)
    : InventoryEntry(std::move(n), std::move(k), q, arith::Add32(l, m)), melhoria(m) {
  // Looks up by the member key, because k has already been moved from.
  const AtributosItens& item = DefinicoesItens::equipamentos().at(key);
  forca = arith::Mul32(item.forca, arith::Add32(m, 1));
  destreza = arith::Mul32(item.destreza, arith::Add32(m, 1));
}
