// The fixed part of the catalogue: bars and equipment, in the order the screens list them.
// Their experience, gold and colour follow from the ores and bars built before them.

#include <string>
#include <utility>
#include <vector>

#include "game/rules/DataFileError.h"
#include "game/rules/DefinicoesItens.h"

namespace {

using Mapa = DefinicoesItens::Mapa;
using Requisitos = AtributosItens::Requisitos;

// One ingredient: the code of an ore or bar and how many of it a single unit of the product
// consumes.
struct Material {
  const char* code;
  int32_t quantidade;
};

struct BarraDef {
  const char* code;
  const char* en;
  const char* pt;
  int32_t level;
  // Independent of requisitos: B5 consumes M5, M1 and M2 but takes its experience and gold from
  // M6. Several sources are added together.
  std::vector<const char*> fontes;  // the ore(s) its experience and gold come from
  std::vector<Material> requisitos;
};

struct EquipDef {
  const char* code;
  const char* en;
  const char* pt;
  const char* tipo;
  int32_t level;
  int32_t fatorExp;   // times the base bar's (first material's) exp
  int32_t fatorGold;  // times the base bar's gold
  // Must not be empty, and its order matters: the first entry is the base bar that fatorExp and
  // fatorGold multiply.
  std::vector<Material> requisitos;
  // Non-zero only in the three "Tool" rows, as is destreza.
  int32_t forca;
  int32_t destreza;
};

// A bar made from other bars must come after them, because materials are looked up among the bars
// already built. B6 needs B3 and B1, and B11 needs B9; moving either ahead of its materials would
// make the build throw.
const std::vector<BarraDef>& barrasDef() {
  static const std::vector<BarraDef> defs = {
      {"B0", "Bronze Bar", "Barra de Bronze", 1, {"M0"}, {{"M0", 2}}},
      {"B1", "Iron Bar", "Barra de Ferro", 5, {"M1"}, {{"M1", 2}}},
      {"B2", "Nickel Bar", "Barra de Niquel", 10, {"M2"}, {{"M2", 1}, {"M1", 2}}},
      {"B3", "Steel Bar", "Barra de Aco", 15, {"M4"}, {{"M4", 2}, {"M3", 6}}},
      {"B4", "Silver Bar", "Barra de Prata", 20, {"M5"}, {{"M5", 2}, {"M4", 1}}},
      {"B5", "Cobalt Bar", "Barra de Cobalto", 25, {"M6"}, {{"M5", 1}, {"M1", 5}, {"M2", 1}}},
      {"B6", "Mithril Bar", "Barra de Mithril", 32, {"M7"}, {{"M6", 2}, {"B3", 1}, {"B1", 1}}},
      {"B7", "Manganese Bar", "Barra de Manganes", 40, {"M7"}, {{"M7", 2}, {"B4", 1}}},
      {"B8", "Refined Cobalt Bar", "Barra de Cobalto Refinada", 50, {"M6", "M5"}, {{"B5", 2}, {"B4", 1}}},
      {"B9", "Adamantium Bar", "Barra de Adamantium", 60, {"M8"}, {{"M8", 2}}},
      {"B10", "Platinum Bar", "Barra de Platina", 70, {"M9"}, {{"M9", 3}}},
      {"B11", "Eternium Bar", "Barra de Eternium", 80, {"M10", "M9"}, {{"M10", 1}, {"B9", 1}}},
  };
  return defs;
}

// The pickaxes (E23..E25) sit among the others: this order is the listing order.
const std::vector<EquipDef>& equipamentosDef() {
  // Every material here is a bar, and all bars exist by the time these rows are read, so row order
  // affects listing and name searches but not whether the build succeeds.
  static const std::vector<EquipDef> defs = {
      {"E0", "Bronze Dagger", "Adaga de Bronze", "Adaga", 1, 4, 2, {{"B0", 1}}, 0, 0},
      {"E23", "Bronze Pickaxe", "Picareta de Bronze", "Tool", 3, 6, 5, {{"B0", 5}}, 1, 1},
      {"E1", "Bronze Sword", "Espada de Bronze", "Espada", 5, 7, 7, {{"B0", 3}}, 0, 0},
      {"E2", "Bronze Shield", "Escudo de Bronze", "Escudo", 7, 5, 6, {{"B0", 4}}, 0, 0},
      {"E3", "Iron Dagger", "Adaga de Ferro", "Adaga", 3, 4, 2, {{"B1", 1}}, 0, 0},
      {"E24", "Iron Pickaxe", "Picareta de Ferro", "Tool", 8, 5, 3, {{"B1", 5}}, 3, 2},
      {"E4", "Iron sword", "Espada de Ferro", "Espada", 8, 7, 7, {{"B1", 4}}, 0, 0},
      {"E5", "Iron Shield", "Escudo de Ferro", "Escudo", 9, 5, 6, {{"B1", 3}}, 0, 0},
      {"E6", "Nickel Dagger", "Adaga de Niquel", "Adaga", 5, 4, 2, {{"B2", 2}}, 0, 0},
      {"E7", "Nickel Sword", "Espada de Niquel", "Espada", 10, 7, 7, {{"B2", 4}}, 0, 0},
      {"E8", "Nickel Shield", "Escudo de Niquel", "Escudo", 10, 6, 8, {{"B2", 6}}, 0, 0},
      {"E9", "Steel Dagger", "Adaga de Aco", "Adaga", 15, 6, 5, {{"B3", 2}, {"B1", 1}}, 0, 0},
      {"E25", "Steel Pickaxe", "Picareta de Aco", "Tool", 18, 7, 6, {{"B3", 4}, {"B1", 3}}, 5, 4},
      {"E10", "Steel Sword", "Espada de Aco", "Espada", 20, 10, 10, {{"B3", 6}}, 0, 0},
      {"E11", "Steel Shield", "Escudo de Aco", "Escudo", 20, 8, 9, {{"B3", 4}}, 0, 0},
      {"E12", "Cobalt Dagger", "Adaga de Cobalto", "Adaga", 25, 6, 5, {{"B5", 3}}, 0, 0},
      {"E13", "Cobalt Sword", "Espada de Cobalto", "Espada", 32, 12, 12, {{"B5", 6}, {"B3", 1}}, 0, 0},
      {"E14", "Cobalt Shield", "Escudo de Cobalto", "Escudo", 38, 13, 14, {{"B5", 8}, {"B4", 2}}, 0, 0},
      {"E15", "Mithril Dagger", "Adaga de Mithril", "Adaga", 40, 10, 10, {{"B6", 5}, {"B3", 4}}, 0, 0},
      {"E16", "Mithril sword", "Espada de Mithril", "Espada", 45, 20, 23, {{"B6", 10}, {"B2", 4}, {"B3", 1}}, 0, 0},
      {"E17", "Mithril Shield", "Escudo de Mithril", "Escudo", 45, 22, 25, {{"B6", 5}, {"B3", 3}, {"B4", 2}}, 0, 0},
      {"E18", "Blade of Death", "Lamina da Morte", "Espada", 65, 30, 30, {{"B6", 15}, {"B5", 5}, {"B4", 7}}, 0, 0},
      {"E19",
       "Dawn of Chaos",
       "Amanhecer do Caos",
       "Espada",
       80,
       30,
       30,
       {{"B7", 1}, {"B6", 2}, {"B5", 2}, {"B4", 2}},
       0,
       0},
      {"E20", "Manganese Dagger", "Adaga Manganes", "Adaga", 82, 15, 16, {{"B7", 2}}, 0, 0},
      {"E21",
       "Cutthroat Protection",
       "Protecao Degoladora",
       "Escudo",
       90,
       35,
       40,
       {{"B7", 25}, {"B6", 5}, {"B0", 3}},
       0,
       0},
      {"E22", "Light of Ashes", "Luz das Cinzas", "Adaga", 100, 30, 30, {{"B8", 5}, {"B5", 2}, {"B4", 1}}, 0, 0},
  };
  return defs;
}

// Fills the catalogue it is given in three passes, each reading what the earlier ones stored:
// Ores, then Barras, then Equipamentos. It keeps a reference, so the catalogue must outlive it,
// and an exception leaves that catalogue partly filled.
class Builder {
 public:
  Builder(DefinicoesItens::Catalogo& c, std::string_view file) : c_(c), file_(file) {}

  void Ores() {
    const auto& minerios = c_.oresJsonNames.minerios;
    for (size_t i = 0; i < minerios.size(); ++i) {
      const OresInformation& info = minerios[i];
      // The code comes from the position in the data file, so reordering the file changes which
      // ore the bar recipes mean by M3.
      const std::string code = "M" + std::to_string(i);
      // Checked before color[0] to color[2] are read below. Elements after the third are ignored,
      // and alpha is set to 1.
      if (info.color.size() < 3)
        throw DataFileError(file_, "ore " + std::to_string(i) + " (" + code + ", \"" + info.en + "\") has " +
                                       std::to_string(info.color.size()) +
                                       " colour elements; red, green and blue are needed");
      int32_t level, exp, gold;
      // Recognised by its English name at whatever position it stands; the other ores are scaled
      // by position. Index 1 gives level 30, experience 60 and gold 210; index 10 gives level 165,
      // experience 330 and gold 1155.
      if (info.en == "Copper") {
        level = 1, exp = 2, gold = 3;
      } else {
        // The second ore is level 30, not 15: the first step of the scale is skipped.
        level = i == 0 ? 5 : 15 * static_cast<int32_t>(i + 1);
        exp = 2 * level;
        gold = 7 * level;
      }
      const engine::Color color{info.color[0], info.color[1], info.color[2], 1};
      c_.ores.insert(code, AtributosItens({info.en, info.pt_br}, "Minerio", level, exp, gold, 0, 0, color, {}));
    }
  }

  void Barras() {
    for (const BarraDef& d : barrasDef()) {
      const Requisitos req = Materials(d.code, d.requisitos);
      // Sums over the source ores, multiplied by 7 on insertion. For B8, with M6 and M5 on the
      // position scale, experience is 210 + 180 = 390, giving 2730, and gold is 735 + 630 = 1365,
      // giving 9555.
      int32_t exp = 0, gold = 0;
      for (const char* fonte : d.fontes) {
        const AtributosItens& ore = Need(d.code, fonte);
        exp += ore.exp;
        gold += ore.gold;
      }
      c_.barras.insert(d.code,
                       AtributosItens({d.en, d.pt}, "Barra", d.level, DefinicoesItens::multiplicadorExpBarras * exp,
                                      7 * gold, 0, 0, Mix(d.code, req), req));
    }
  }

  void Equipamentos() {
    for (const EquipDef& d : equipamentosDef()) {
      const Requisitos req = Materials(d.code, d.requisitos);
      // Experience and gold come from this one bar, whatever its quantity and whatever else is
      // consumed. With M6 on the position scale, B5 is worth 1470 experience and 5145 gold, so
      // E12, with factors 6 and 5, gets 8820 and 25725.
      const AtributosItens& base = Need(d.code, d.requisitos.front().code);
      c_.equipamentos.insert(
          d.code, AtributosItens({d.en, d.pt}, d.tipo, d.level, d.fatorExp * base.exp, d.fatorGold * base.gold, d.forca,
                                 d.destreza, Mix(d.code, req), req));
    }
  }

 private:
  // Materials are ores or bars built before the item.
  const AtributosItens& Need(const std::string& item, const std::string& code) {
    // Equipment is not searched, so a piece of equipment cannot serve as a material. The reference
    // returned points into the catalogue being filled; callers finish with it before inserting
    // into the map it came from.
    if (const AtributosItens* a = c_.ores.find(code)) return *a;
    if (const AtributosItens* a = c_.barras.find(code)) return *a;
    throw DataFileError(file_, item + " is made from ore " + code + ", but the file lists only " +
                                   std::to_string(c_.oresJsonNames.minerios.size()) +
                                   " ores (at least 11, M0 to M10, are needed)");
  }

  Requisitos Materials(const std::string& item, const std::vector<Material>& list) {
    Requisitos req;
    for (const Material& m : list) {
      // Called only for its check: an unknown code throws here, before the item is inserted.
      Need(item, m.code);
      req.insert(m.code, m.quantidade);
    }
    return req;
  }

  // One material: its colour. Several: each weighted by quantity / 10 (a material needed
  // once counts whole), summed in order, divided by their number; alpha included.
  engine::Color Mix(const std::string& item, const Requisitos& req) {
    // The quantity plays no part here: B0 takes two M0 and gets the plain colour of M0.
    if (req.size() == 1) return Need(item, req.begin()->first).color;
    engine::Color sum;
    bool first = true;
    for (const auto& [code, quantidade] : req) {
      // B2 takes one M2 and two M1, so the weights are 1 and 0.2, and the sum is halved. With both
      // ores at alpha 1 the bar's alpha is (1 + 0.2) / 2 = 0.6. Quantities above 10 weigh more
      // than 1, and nothing is clamped here.
      const float weight = quantidade == 1 ? 1.0f : static_cast<float>(quantidade) / 10.0f;
      const engine::Color term = Need(item, code).color * weight;
      // The first term replaces sum instead of being added, so the default value of Color does not
      // enter the mix.
      sum = first ? term : sum + term;
      first = false;
    }
    return sum / static_cast<float>(req.size());
  }

  DefinicoesItens::Catalogo& c_;
  // An owned copy of the name, so error messages do not depend on the caller's string_view staying
  // valid.
  std::string file_;
};

}  // namespace

// The order of the three calls is required, since each looks up items stored by those before it.
// The list is copied into the result, and the catalogue stays local until all three succeed, so a
// throw hands nothing partial to the caller.
DefinicoesItens::Catalogo DefinicoesItens::Build(const OresDataList& list, std::string_view file) {
  Catalogo c;
  c.oresJsonNames = list;
  Builder b(c, file);
  b.Ores();
  b.Barras();
  b.Equipamentos();
  return c;
}
