#pragma once
// Catalogue items put in the player's bag by code ("M0", "B0", "E0"), under the names the
// game gives them.

#include <cstdint>
#include <string>

#include "game/rules/DefinicoesItens.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace fixture {

/// The catalogue name of an ore, bar or piece of equipment; a graded piece carries " +grade".
inline std::string ItemName(const std::string& code, int32_t grade = 0) {
  const AtributosItens* item = DefinicoesItens::ores().find(code);
  if (!item) item = DefinicoesItens::barras().find(code);
  const std::string nome = item ? item->GetNome() : DefinicoesItens::equipamentos().at(code).GetNome();
  return grade > 0 ? nome + " +" + std::to_string(grade) : nome;
}

/// Adds n of code (at grade) to the player's inventory.
inline void Give(const std::string& code, int64_t n, int32_t grade = 0) {
  const char kind = code[0];
  const std::string tipo = kind == 'M' ? "Minerio" : kind == 'B' ? "Barra" : "Equipamento";
  PlayerStats::newInventario->addItem(ItemName(code, grade), n, code, tipo, grade);
}

}  // namespace fixture
