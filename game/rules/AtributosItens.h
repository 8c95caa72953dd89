#pragma once
// One catalogue entry: what an ore, bar or piece of equipment is called, what it is worth,
// how long one action on it takes, and what one unit of it consumes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/rules/OrderedMap.h"

class AtributosItens {
 public:
  /// Materials per unit: item code -> quantity, in insertion order.
  using Requisitos = OrderedMap<int32_t>;

  std::vector<std::string> nome;  // [0] English, [1] Brazilian Portuguese
  std::string tipo;               // "Minerio", "Barra", "Adaga", "Espada", "Escudo", "Tool"
  int32_t level = 0;
  int32_t exp = 0;
  int32_t gold = 0;
  float tempoFabricacao = 0;
  int32_t forca = 0;
  int32_t destreza = 0;
  engine::Color color;
  Requisitos requisitos;

  /// tempoFabricacao follows from the level: half a second per level for ores, one and a
  /// half for everything made.
  AtributosItens(std::vector<std::string> nomes, std::string tipoItem, int32_t lvl, int32_t xp, int32_t valor,
                 int32_t forcaItem, int32_t destrezaItem, engine::Color cor, Requisitos materiais);

  /// The name in the player's language ("en" and any unknown code read English).
  std::string GetNome() const;
  /// nome[x] for 0 and 1, "" otherwise.
  std::string GetNomeLanguage(int32_t x) const;
  /// One line per material: "<name> : <quantity>\r\n", in insertion order.
  std::string GetRequisitos() const;
  const Requisitos& TodosRequisitos() const { return requisitos; }
  /// Quantity of one material; a code that is not a material is an error of the caller.
  int32_t GetQtdItemRequisitado(const std::string& code) const { return requisitos.at(code); }

  int32_t GetLevel() const { return level; }
  int32_t GetExp() const { return exp; }
  int32_t GetGold() const { return gold; }
  float GetTempoFabricacao() const { return tempoFabricacao; }
  engine::Color GetColor() const { return color; }
  const std::string& getTipo() const { return tipo; }
  int32_t GetForca() const { return forca; }
  int32_t GetDestreza() const { return destreza; }
};
