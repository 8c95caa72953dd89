// The item catalogue built from the shipped ore list (11 ores, "Copper" first).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/DataFileError.h"
#include "game/rules/DefinicoesItens.h"
#include "tests/support/GameFixture.h"

namespace {

using Materials = std::vector<std::pair<std::string, int32_t>>;

class Catalogue : public GameFixture {};

// Finds a code in the ores, then the bars, then the equipment. The first two lookups give null for
// a code they do not hold, so the search goes on; the last one uses at, so a code must exist
// somewhere. The result is a reference into the shared catalogue, not a copy.
const AtributosItens& item(const std::string& code) {
  if (const auto* a = DefinicoesItens::ores().find(code)) return *a;
  if (const auto* a = DefinicoesItens::barras().find(code)) return *a;
  return DefinicoesItens::equipamentos().at(code);
}
engine::Color C(const std::string& code) { return item(code).color; }

// Flattens the requirements into a vector in the order the item lists them. Comparing two such
// vectors therefore checks the order as well as the quantities: M2 before M1 in B2 is not equal to
// M1 before M2.
Materials materials(const AtributosItens& a) {
  Materials out;
  for (const auto& [code, q] : a.TodosRequisitos()) out.emplace_back(code, q);
  return out;
}

// Compares the floats exactly, without a tolerance. An expected colour has to be computed with the
// same operations in the same order as the catalogue's, or the last bit may differ.
void expectColor(const std::string& code, engine::Color want) {
  const engine::Color got = C(code);
  EXPECT_EQ(got.r, want.r) << code;
  EXPECT_EQ(got.g, want.g) << code;
  EXPECT_EQ(got.b, want.b) << code;
  EXPECT_EQ(got.a, want.a) << code;
}

TEST_F(Catalogue, OresFollowTheirPositionAndCopperIsLevelOne) {
  struct Row {
    const char* code;
    int32_t level, exp, gold;
    float tempo;
  };
  // After M0 the level is 15 x (position + 1), the experience twice the level, the gold seven
  // times and the time half. M4 gives 15 x 5 = 75, then 150, 525 and 37.5. M0, being Copper, has
  // level 1 and gold 3, where seven times would give 7.
  const Row rows[] = {{"M0", 1, 2, 3, 0.5f},        {"M1", 30, 60, 210, 15},       {"M2", 45, 90, 315, 22.5f},
                      {"M3", 60, 120, 420, 30},     {"M4", 75, 150, 525, 37.5f},   {"M5", 90, 180, 630, 45},
                      {"M6", 105, 210, 735, 52.5f}, {"M7", 120, 240, 840, 60},     {"M8", 135, 270, 945, 67.5f},
                      {"M9", 150, 300, 1050, 75},   {"M10", 165, 330, 1155, 82.5f}};
  // Has to stop the test on a mismatch, because the loop below uses its counter to index rows and
  // minerios, and a longer catalogue would run past the end of rows.
  ASSERT_EQ(DefinicoesItens::ores().size(), 11u);
  size_t i = 0;
  for (const auto& [code, ore] : DefinicoesItens::ores()) {
    const Row& r = rows[i];
    EXPECT_EQ(code, r.code);
    EXPECT_EQ(ore.GetLevel(), r.level) << code;
    EXPECT_EQ(ore.GetExp(), r.exp) << code;
    EXPECT_EQ(ore.GetGold(), r.gold) << code;
    EXPECT_EQ(ore.GetTempoFabricacao(), r.tempo) << code;
    EXPECT_EQ(ore.getTipo(), "Minerio");
    EXPECT_TRUE(ore.TodosRequisitos().empty());
    EXPECT_EQ(ore.GetColor().a, 1.0f);
    const OresInformation& info = DefinicoesItens::oresJsonNames().minerios[i];
    // Language index 0 is the English name and 1 the pt_br one. Both must come from the entry at
    // the same position in the ore list.
    EXPECT_EQ(ore.GetNomeLanguage(0), info.en);
    EXPECT_EQ(ore.GetNomeLanguage(1), info.pt_br);
    EXPECT_EQ(ore.GetColor().r, info.color[0]);
    EXPECT_EQ(ore.GetColor().b, info.color[2]);
    ++i;
  }
}

// A bar's experience and gold are worked out from an ore's, while its level and time are its own.
// B2 has 7 x 90 = 630 and 7 x 315 = 2205, from M2. The figures need not match a listed material:
// those of B5 equal seven times M6's 210 and 735, though it asks for M5, M1 and M2.
TEST_F(Catalogue, BarsTakeExperienceAndGoldFromTheirSourceOres) {
  struct Row {
    const char* code;
    const char* en;
    const char* pt;
    int32_t level, exp, gold;
    Materials req;
  };
  const std::vector<Row> rows = {
      {"B0", "Bronze Bar", "Barra de Bronze", 1, 14, 21, {{"M0", 2}}},
      {"B1", "Iron Bar", "Barra de Ferro", 5, 420, 1470, {{"M1", 2}}},
      {"B2", "Nickel Bar", "Barra de Niquel", 10, 630, 2205, {{"M2", 1}, {"M1", 2}}},
      {"B3", "Steel Bar", "Barra de Aco", 15, 1050, 3675, {{"M4", 2}, {"M3", 6}}},
      {"B4", "Silver Bar", "Barra de Prata", 20, 1260, 4410, {{"M5", 2}, {"M4", 1}}},
      {"B5", "Cobalt Bar", "Barra de Cobalto", 25, 1470, 5145, {{"M5", 1}, {"M1", 5}, {"M2", 1}}},
      {"B6", "Mithril Bar", "Barra de Mithril", 32, 1680, 5880, {{"M6", 2}, {"B3", 1}, {"B1", 1}}},
      {"B7", "Manganese Bar", "Barra de Manganes", 40, 1680, 5880, {{"M7", 2}, {"B4", 1}}},
      {"B8", "Refined Cobalt Bar", "Barra de Cobalto Refinada", 50, 2730, 9555, {{"B5", 2}, {"B4", 1}}},
      {"B9", "Adamantium Bar", "Barra de Adamantium", 60, 1890, 6615, {{"M8", 2}}},
      {"B10", "Platinum Bar", "Barra de Platina", 70, 2100, 7350, {{"M9", 3}}},
      {"B11", "Eternium Bar", "Barra de Eternium", 80, 4410, 15435, {{"M10", 1}, {"B9", 1}}},
  };
  ASSERT_EQ(DefinicoesItens::barras().size(), rows.size());
  size_t i = 0;
  for (const auto& [code, bar] : DefinicoesItens::barras()) {
    // Rows are matched by position, so the bars must be iterated in the order of the table.
    // Sorting the codes as text would put B10 before B2 and fail here.
    const Row& r = rows[i++];
    EXPECT_EQ(code, r.code);
    EXPECT_EQ(bar.GetNomeLanguage(0), r.en) << code;
    EXPECT_EQ(bar.GetNomeLanguage(1), r.pt) << code;
    EXPECT_EQ(bar.getTipo(), "Barra");
    EXPECT_EQ(bar.GetLevel(), r.level) << code;
    EXPECT_EQ(bar.GetExp(), r.exp) << code;
    EXPECT_EQ(bar.GetGold(), r.gold) << code;
    // The time follows the bar's level, not that of its ores: B8 at level 50 takes 75. Multiples
    // of 1.5 this small are exact in single precision, so plain equality holds.
    EXPECT_EQ(bar.GetTempoFabricacao(), static_cast<float>(r.level) * 1.5f) << code;
    EXPECT_EQ(materials(bar), r.req) << code;
    EXPECT_EQ(bar.GetForca(), 0);
    EXPECT_EQ(bar.GetDestreza(), 0);
  }
}

// The order checked is that of the listing, not of the numbers in the codes: E23 comes after E0,
// E24 after E3 and E25 after E9. Experience and gold are multiples of one bar's values; for E9,
// made mostly of B3, they are 6 x 1050 = 6300 and 5 x 3675 = 18375.
TEST_F(Catalogue, EquipmentInListingOrderWithItsValues) {
  struct Row {
    const char* code;
    const char* en;
    const char* pt;
    const char* tipo;
    int32_t level, exp, gold;
    Materials req;
    int32_t forca, destreza;
  };
  const std::vector<Row> rows = {
      {"E0", "Bronze Dagger", "Adaga de Bronze", "Adaga", 1, 56, 42, {{"B0", 1}}, 0, 0},
      {"E23", "Bronze Pickaxe", "Picareta de Bronze", "Tool", 3, 84, 105, {{"B0", 5}}, 1, 1},
      {"E1", "Bronze Sword", "Espada de Bronze", "Espada", 5, 98, 147, {{"B0", 3}}, 0, 0},
      {"E2", "Bronze Shield", "Escudo de Bronze", "Escudo", 7, 70, 126, {{"B0", 4}}, 0, 0},
      {"E3", "Iron Dagger", "Adaga de Ferro", "Adaga", 3, 1680, 2940, {{"B1", 1}}, 0, 0},
      {"E24", "Iron Pickaxe", "Picareta de Ferro", "Tool", 8, 2100, 4410, {{"B1", 5}}, 3, 2},
      {"E4", "Iron sword", "Espada de Ferro", "Espada", 8, 2940, 10290, {{"B1", 4}}, 0, 0},
      {"E5", "Iron Shield", "Escudo de Ferro", "Escudo", 9, 2100, 8820, {{"B1", 3}}, 0, 0},
      {"E6", "Nickel Dagger", "Adaga de Niquel", "Adaga", 5, 2520, 4410, {{"B2", 2}}, 0, 0},
      {"E7", "Nickel Sword", "Espada de Niquel", "Espada", 10, 4410, 15435, {{"B2", 4}}, 0, 0},
      {"E8", "Nickel Shield", "Escudo de Niquel", "Escudo", 10, 3780, 17640, {{"B2", 6}}, 0, 0},
      {"E9", "Steel Dagger", "Adaga de Aco", "Adaga", 15, 6300, 18375, {{"B3", 2}, {"B1", 1}}, 0, 0},
      {"E25", "Steel Pickaxe", "Picareta de Aco", "Tool", 18, 7350, 22050, {{"B3", 4}, {"B1", 3}}, 5, 4},
      {"E10", "Steel Sword", "Espada de Aco", "Espada", 20, 10500, 36750, {{"B3", 6}}, 0, 0},
      {"E11", "Steel Shield", "Escudo de Aco", "Escudo", 20, 8400, 33075, {{"B3", 4}}, 0, 0},
      {"E12", "Cobalt Dagger", "Adaga de Cobalto", "Adaga", 25, 8820, 25725, {{"B5", 3}}, 0, 0},
      {"E13", "Cobalt Sword", "Espada de Cobalto", "Espada", 32, 17640, 61740, {{"B5", 6}, {"B3", 1}}, 0, 0},
      {"E14", "Cobalt Shield", "Escudo de Cobalto", "Escudo", 38, 19110, 72030, {{"B5", 8}, {"B4", 2}}, 0, 0},
      {"E15", "Mithril Dagger", "Adaga de Mithril", "Adaga", 40, 16800, 58800, {{"B6", 5}, {"B3", 4}}, 0, 0},
      {"E16",
       "Mithril sword",
       "Espada de Mithril",
       "Espada",
       45,
       33600,
       135240,
       {{"B6", 10}, {"B2", 4}, {"B3", 1}},
       0,
       0},
      {"E17",
       "Mithril Shield",
       "Escudo de Mithril",
       "Escudo",
       45,
       36960,
       147000,
       {{"B6", 5}, {"B3", 3}, {"B4", 2}},
       0,
       0},
      {"E18",
       "Blade of Death",
       "Lamina da Morte",
       "Espada",
       65,
       50400,
       176400,
       {{"B6", 15}, {"B5", 5}, {"B4", 7}},
       0,
       0},
      {"E19",
       "Dawn of Chaos",
       "Amanhecer do Caos",
       "Espada",
       80,
       50400,
       176400,
       {{"B7", 1}, {"B6", 2}, {"B5", 2}, {"B4", 2}},
       0,
       0},
      {"E20", "Manganese Dagger", "Adaga Manganes", "Adaga", 82, 25200, 94080, {{"B7", 2}}, 0, 0},
      {"E21",
       "Cutthroat Protection",
       "Protecao Degoladora",
       "Escudo",
       90,
       58800,
       235200,
       {{"B7", 25}, {"B6", 5}, {"B0", 3}},
       0,
       0},
      {"E22", "Light of Ashes", "Luz das Cinzas", "Adaga", 100, 81900, 286650, {{"B8", 5}, {"B5", 2}, {"B4", 1}}, 0, 0},
  };
  ASSERT_EQ(DefinicoesItens::equipamentos().size(), rows.size());
  size_t i = 0;
  for (const auto& [code, piece] : DefinicoesItens::equipamentos()) {
    const Row& r = rows[i++];
    EXPECT_EQ(code, r.code);
    EXPECT_EQ(piece.GetNomeLanguage(0), r.en) << code;
    EXPECT_EQ(piece.GetNomeLanguage(1), r.pt) << code;
    EXPECT_EQ(piece.getTipo(), r.tipo) << code;
    EXPECT_EQ(piece.GetLevel(), r.level) << code;
    EXPECT_EQ(piece.GetExp(), r.exp) << code;
    EXPECT_EQ(piece.GetGold(), r.gold) << code;
    EXPECT_EQ(piece.GetTempoFabricacao(), static_cast<float>(r.level) * 1.5f) << code;
    EXPECT_EQ(materials(piece), r.req) << code;
    // Only the three pieces of type Tool have values other than 0 here: 1 and 1 for E23, 3 and 2
    // for E24, 5 and 4 for E25.
    EXPECT_EQ(piece.GetForca(), r.forca) << code;
    EXPECT_EQ(piece.GetDestreza(), r.destreza) << code;
  }
  EXPECT_EQ(item("M0").GetTempoFabricacao(), 0.5f);
  EXPECT_EQ(item("E22").GetTempoFabricacao(), 150.0f);
  // A bar may itself be a material, and its quantity is looked up by code just like an ore's.
  EXPECT_EQ(item("B6").GetQtdItemRequisitado("B3"), 1);
}

// The wanted colours are mixed from the catalogue's own lower entries, so each row tests one
// mixing step. A sum is divided by its number of terms, not by the sum of its weights, and that is
// why alpha falls below 1 for many items.
TEST_F(Catalogue, ColoursMixTheirMaterialsChannelByChannelAlphaIncluded) {
  // Each expression as the table writes it, in single precision.
  const std::vector<std::pair<const char*, engine::Color>> rows = {
      {"B0", C("M0")},
      {"B1", C("M1")},
      {"B2", (C("M2") + 0.2f * C("M1")) / 2.0f},
      {"B3", (0.2f * C("M4") + 0.6f * C("M3")) / 2.0f},
      {"B4", (0.2f * C("M5") + C("M4")) / 2.0f},
      {"B5", (C("M5") + 0.5f * C("M1") + C("M2")) / 3.0f},
      {"B6", (0.2f * C("M6") + C("B3") + C("B1")) / 3.0f},
      {"B7", (0.2f * C("M7") + C("B4")) / 2.0f},
      {"B8", (0.2f * C("B5") + C("B4")) / 2.0f},
      {"B9", C("M8")},
      {"B10", C("M9")},
      {"B11", (C("M10") + C("B9")) / 2.0f},
      {"E0", C("B0")},
      {"E23", C("B0")},
      {"E2", C("B0")},
      {"E24", C("B1")},
      {"E8", C("B2")},
      {"E9", (0.2f * C("B3") + C("B1")) / 2.0f},
      {"E25", (0.4f * C("B3") + 0.3f * C("B1")) / 2.0f},
      {"E10", C("B3")},
      {"E12", C("B5")},
      {"E13", (0.6f * C("B5") + C("B3")) / 2.0f},
      {"E14", (0.8f * C("B5") + 0.2f * C("B4")) / 2.0f},
      {"E15", (0.5f * C("B6") + 0.4f * C("B3")) / 2.0f},
      {"E16", (C("B6") + 0.4f * C("B2") + C("B3")) / 3.0f},
      {"E17", (0.5f * C("B6") + 0.3f * C("B3") + 0.2f * C("B4")) / 3.0f},
      {"E18", (1.5f * C("B6") + 0.5f * C("B5") + 0.7f * C("B4")) / 3.0f},
      {"E19", (C("B7") + 0.2f * C("B6") + 0.2f * C("B5") + 0.2f * C("B4")) / 4.0f},
      {"E20", C("B7")},
      {"E21", (0.5f * C("B6") + 2.5f * C("B7") + 0.3f * C("B0")) / 3.0f},
      {"E22", (0.5f * C("B8") + 0.2f * C("B5") + C("B4")) / 3.0f},
  };
  for (const auto& [code, want] : rows) expectColor(code, want);
  // M2 and M1 both have alpha 1, so the mix gives (1 + 0.2) / 2.
  EXPECT_FLOAT_EQ(C("B2").a, 0.6f);
  // (0.2 + 0.6) / 2, again from ores with alpha 1.
  EXPECT_FLOAT_EQ(C("B3").a, 0.4f);
  // The alphas carry on through each stage: B6 has (0.2 + 0.4 + 1) / 3 = 0.533, B3 has 0.4 and B4
  // has 0.6, so the shield gets (0.267 + 0.12 + 0.12) / 3 = 0.169.
  EXPECT_NEAR(C("E17").a, 0.169f, 0.0005f);
}

TEST_F(Catalogue, NamesFollowTheLanguageWhenRead) {
  // Held across the language changes on purpose: the name is chosen at each GetNome call, so an
  // item fetched earlier must follow the switch.
  const AtributosItens& pick = item("E23");
  stats().language = "pt_br";
  EXPECT_EQ(pick.GetNome(), "Picareta de Bronze");
  EXPECT_EQ(DefinicoesItens::GetEquipCode("Picareta de Bronze"), "E23");
  // The search by name sees only the names of the current language. A name kept from before a
  // switch finds nothing and gives an empty code, not an error.
  EXPECT_EQ(DefinicoesItens::GetEquipCode("Bronze Pickaxe"), "");
  stats().language = "en";
  EXPECT_EQ(pick.GetNome(), "Bronze Pickaxe");
  EXPECT_EQ(DefinicoesItens::GetEquipCode("Bronze Pickaxe"), "E23");
  EXPECT_EQ(DefinicoesItens::GetEquipCode("Picareta de Bronze"), "");
  EXPECT_EQ(DefinicoesItens::GetEquipCode(""), "");
  // A language that is neither of the two falls back to English in GetNome. The lookup by index
  // has no such fallback: outside 0 and 1 it gives an empty text.
  stats().language = "fr";
  EXPECT_EQ(pick.GetNome(), "Bronze Pickaxe");
  EXPECT_EQ(item("M0").GetNome(), item("M0").GetNomeLanguage(0));
  EXPECT_EQ(pick.GetNomeLanguage(2), "");
  EXPECT_EQ(pick.GetNomeLanguage(-1), "");
}

TEST_F(Catalogue, MaterialTextListsEachMaterialOnItsOwnLine) {
  // Every line ends in \r\n, the last one included. The name of M6 is asked for, since it comes
  // from the ore list, while the bars' names are written out.
  EXPECT_EQ(item("B6").GetRequisitos(), item("M6").GetNome() + " : 2\r\nSteel Bar : 1\r\nIron Bar : 1\r\n");
  stats().language = "pt_br";
  EXPECT_EQ(item("E9").GetRequisitos(), "Barra de Aco : 2\r\nBarra de Ferro : 1\r\n");
  // An ore has no materials, so its text is empty, without even a line end.
  EXPECT_EQ(item("M3").GetRequisitos(), "");
}

TEST_F(Catalogue, LookupsNeverInsertDefaults) {
  EXPECT_THROW(DefinicoesItens::barras().at("B12"), std::out_of_range);
  EXPECT_EQ(DefinicoesItens::ores().find("M11"), nullptr);
  // Asked again after the failed search for M11: a lookup that inserted a default entry would make
  // this 12.
  EXPECT_EQ(DefinicoesItens::ores().size(), 11u);
  // A material that is not in the recipe is an error, not a quantity of 0. B0 takes only M0.
  EXPECT_THROW(item("B0").GetQtdItemRequisitado("M1"), std::out_of_range);
}

// Catalogues built from other ore lists, without touching the shared one.
OresDataList oreList(int n, const char* first = "Copper", size_t colours = 3) {
  OresDataList list;
  for (int i = 0; i < n; ++i) {
    OresInformation info;
    // Only the first name can be chosen, because the English name decides whether an ore gets
    // Copper's level. The others are numbered and so differ from each other.
    info.en = i == 0 ? first : "Ore" + std::to_string(i);
    info.pt_br = "Minerio" + std::to_string(i);
    info.color.assign(colours, 0.5f);
    list.minerios.push_back(info);
  }
  return list;
}

// Shows how a change in the first ore spreads: M0 at level 5 has 10 and 35, B0 takes seven times
// these, 70 and 245, and E0 takes four times B0's experience. M1 keeps its level of 30, which
// depends on its position.
TEST(CatalogueBuild, WithoutCopperTheFirstOreIsLevelFiveAndEverythingFollows) {
  const DefinicoesItens::Catalogo c = DefinicoesItens::Build(oreList(11, "Tin"));
  const AtributosItens& m0 = c.ores.at("M0");
  EXPECT_EQ(m0.GetLevel(), 5);
  EXPECT_EQ(m0.GetExp(), 10);
  EXPECT_EQ(m0.GetGold(), 35);
  EXPECT_EQ(m0.GetTempoFabricacao(), 2.5f);
  EXPECT_EQ(c.ores.at("M1").GetLevel(), 30);
  EXPECT_EQ(c.barras.at("B0").GetExp(), 70);
  EXPECT_EQ(c.barras.at("B0").GetGold(), 245);
  EXPECT_EQ(c.equipamentos.at("E0").GetExp(), 4 * 70);
  EXPECT_EQ(c.equipamentos.at("E23").GetGold(), 5 * 245);
  EXPECT_EQ(c.equipamentos.at("E21").GetExp(), 35 * 1680);  // based on B7, not on M0
}

TEST(CatalogueBuild, CopperAnywhereButFirstIsLevelOneThere) {
  OresDataList list = oreList(11, "Tin");
  // Only the English name changes. By position M3 would be level 60; the name Copper overrides
  // that and brings the gold of 3 with it, while M0 stays at the 5 of any other first ore.
  list.minerios[3].en = "Copper";
  const DefinicoesItens::Catalogo c = DefinicoesItens::Build(list);
  EXPECT_EQ(c.ores.at("M3").GetLevel(), 1);
  EXPECT_EQ(c.ores.at("M3").GetGold(), 3);
  EXPECT_EQ(c.ores.at("M0").GetLevel(), 5);
}

TEST(CatalogueBuild, MoreOresGoOnWithTheirCodes) {
  const DefinicoesItens::Catalogo c = DefinicoesItens::Build(oreList(12));
  ASSERT_EQ(c.ores.size(), 12u);
  // The rule by position goes on past the shipped list: 15 x 12 = 180. The number of bars does not
  // grow with it, as eleven ores give twelve bars too.
  EXPECT_EQ(c.ores.at("M11").GetLevel(), 180);
  EXPECT_EQ(c.barras.size(), 12u);
}

// Ten ores end at M9, but B11 is made from M10, so the build has to stop and say which code it
// lacks. In both halves FAIL is reached only if Build returns, and only DataFileError is caught;
// another exception fails the test.
TEST(CatalogueBuild, AShortOrColourlessListStopsTheBuildNamingTheFile) {
  try {
    DefinicoesItens::Build(oreList(10), "ores-test.json");
    FAIL() << "a list of 10 ores built a catalogue";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.file(), "ores-test.json");
    EXPECT_NE(std::string(e.what()).find("M10"), std::string::npos) << e.what();
  }
  OresDataList grey = oreList(11);
  grey.minerios[4].color = {0.1f, 0.2f};
  try {
    DefinicoesItens::Build(grey, "ores-test.json");
    FAIL() << "an ore with two colour elements was accepted";
  } catch (const DataFileError& e) {
    // rfind with position 0 can match only at the start, so this asks that the message begin with
    // the file and the ore's index.
    EXPECT_EQ(std::string(e.what()).rfind("ores-test.json: ore 4", 0), 0u) << e.what();
  }
}

}  // namespace
