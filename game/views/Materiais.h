#pragma once
// Whether the player holds what one unit of an item consumes, for the rows and panels to
// show (the action itself still decides, and takes, on its own).

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/AtributosItens.h"

namespace materiais {

struct Material {
  std::string code;  // the catalogue's code
  std::string nome;  // in the current language
  int64_t held = 0;
  int64_t need = 0;
  bool Enough() const { return held >= need; }
};

/// The materials of one unit of item, in its order, with what the inventory holds of each
/// (looked up by name among the ores, then the bars, as the production step does).
std::vector<Material> Of(const AtributosItens& item);
bool AllThere(const std::vector<Material>& list);
/// One short line for a row: "Copper 12/2  Iron 0/1".
std::string Summary(const std::vector<Material>& list);
/// What is short after the table's caption ("Not enough: Copper 0/2, Iron 1/5"); "" when
/// nothing is.
std::string Shortfall(const std::vector<Material>& list);
/// When an ore that is short is being sold as it is mined (a deposit mining it with its own
/// auto-sell on), what to do to keep it ("Your deposits sell Copper as they mine it: ...");
/// "" otherwise.
std::string SoldByDeposits(const std::vector<Material>& list);
/// Shortfall, then (when it applies) SoldByDeposits: what a pick says is missing.
std::string Reply(const std::vector<Material>& list);

}  // namespace materiais
