// One mining, smithing, forging or refining step and what it changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Items.h"

namespace {

using G = DefinicoesGerais;
using fixture::Give;
using fixture::ItemName;

// Drives the production formulas one step at a time and checks both what they return and what they
// change. A test sets player attributes, puts stock in the inventory, calls a formula, then
// compares quantity, gold and experience with hand-worked numbers and looks at the stock, totals
// and gold left behind. Attributes and stock carry over between calls within a test, so later
// expectations build on earlier steps. The last test covers splitting an item name into base and
// grade, which needs no player.
class Production : public GameFixture {
 protected:
  // Stock is filed by displayed name, grade suffix included, so each grade is counted apart; a
  // name not held counts as 0.
  int64_t held(const std::string& code, int32_t grade = 0) { return inventario().qtdItem(ItemName(code, grade)); }
};

// The bonus is a tenth of the value per point of ganancia, rounded up and added: with 1 point, 3
// gold gives 3 + ceil(0.3) = 4. The two forms part ways on overflow: by ore name the result
// becomes 2147000000, by plain value the wrapped sum comes back.
TEST_F(Production, GoldCarriesTheGreedBonusInSinglePrecision) {
  const struct {
    int32_t ganancia;
    const char* ore;  // "" for the plain-value form
    int32_t gold;
    int32_t want;
  } rows[] = {
      {10, "M0", 0, 6},
      {1, "M0", 0, 4},    // 0.3 rounds up to 1
      {3, "", 210, 274},  // 0.30000001 * 210 = 63.0000038, up to 64
      {3, "M1", 0, 274},
      {0, "M10", 0, 1155},
      {20000000, "M10", 0, 2147000000},   // the bonus alone leaves the 32-bit range
      {18592930, "M10", 0, 2147000000},   // the bonus fits, the sum wraps negative
      {18592930, "", 1155, -2147482749},  // this form keeps the wrapped sum: 1155 + 2147483392 - 2^32
  };
  for (const auto& r : rows) {
    stats().ganancia = r.ganancia;
    const int32_t got = *r.ore ? G::QuantidadeDeGold(std::string(r.ore)) : G::QuantidadeDeGold(r.gold);
    EXPECT_EQ(got, r.want) << "ganancia " << r.ganancia << " " << r.ore << r.gold;
  }
}

TEST_F(Production, ActionTimeLosesADestrezaShareAndNeverDropsBelowHalfASecond) {
  // Base destreza is 5 here, so its share is 0.2 * 5 = 1 second.
  EXPECT_EQ(G::TempoDeAcao(DefinicoesItens::ores().at("M0").tempoFabricacao), 4.5f);
  EXPECT_EQ(G::TempoDeAcao(DefinicoesItens::barras().at("B0").tempoFabricacao), 5.5f);
  stats().destrezaExtra = 2;  // the equipped bonus counts
  // Written as a float expression because the comparison is exact: 6.5 - 1.4, where 7 is the base
  // 5 plus the extra 2.
  EXPECT_EQ(G::TempoDeAcao(1.5f), (5.0f + 1.5f) - 0.2f * 7.0f);
  stats().destreza = 1000;
  EXPECT_EQ(G::TempoDeAcao(1.5f), 0.5f);
  EXPECT_EQ(G::TempoDeAcao(-100.0f), 0.5f);
}

// The quantity is v divided by the strength needed, cut to a whole number: 17 / 7.5 gives 2, and
// two resets double v to 34, giving 4. Gold is the quantity times the ore's value with bonus, 6
// for M0. Experience that falls below one is raised to 1.
TEST_F(Production, MiningStepYieldsAtLeastOneOreAndOneExperience) {
  const struct {
    int32_t forca, resets;
    const char* ore;
    float dificuldade, modificador;
    int64_t q, gold, exp;
  } rows[] = {
      {10, 0, "M0", 1, 1, 1, 6, 1},           // strength 7.5 needed, v = 7
      {20, 0, "M0", 1, 1, 2, 12, 1},          // v = 17
      {20, 2, "M0", 1, 1, 4, 24, 1},          // v = (20 - 5 + 2) * 2
      {10, 0, "M10", 1, 1, 1, 2310, 16},      // too weak: v becomes 20; 330 / 20
      {1, 0, "M0", 1, 1, 2, 12, 1},           // v = -2 becomes 20: 20 / 7.5
      {10, 0, "M0", 0.05f, 10, 18, 108, 18},  // 7 / 0.375; 18 * 20 / 20
      {10, 0, "M0", 0.001f, 1, 70, 420, 7},   // the need floors at 0.1
  };
  for (const auto& r : rows) {
    stats().forca = r.forca;
    stats().resets = r.resets;
    const Producao<int64_t> got = G::QuantidadeDeOres(r.ore, false, true, r.dificuldade, r.modificador);
    EXPECT_EQ(got, (Producao<int64_t>{r.q, r.gold, r.exp}))
        << r.ore << " forca " << r.forca << " dif " << r.dificuldade;
    // The step also leaves its quantity in shared state, even in the form that credits nothing.
    EXPECT_EQ(G::quantidadeExtraMinerar, r.q);
  }
  // Holds the need from the last row, so this check relies on that row staying last.
  EXPECT_EQ(G::forcaNecessariaMinerar, 0.1f);
  EXPECT_EQ(stats().totalMineriosMinerados, 0u);  // the rate-only form credits nothing
  EXPECT_EQ(stats().miningExp, 0);
}

TEST_F(Production, MiningStepCreditsTotalAndMiningExperience) {
  stats().forca = 10;
  const auto got = G::QuantidadeDeOres("M10", true, false, 1, 1);
  EXPECT_EQ(got.quantidade, 1);
  EXPECT_EQ(stats().totalMineriosMinerados, 1u);
  EXPECT_EQ(stats().miningExp, 16);
  EXPECT_EQ(stats().totalMiningExp, 16);
  EXPECT_EQ(stats().gold, 0u);  // the deposit sells, not the formula
  EXPECT_TRUE(inventario().oresList.empty());
}

// Each bar takes two copper, so 7 copper caps the 6 wanted bars at 3 and leaves 1.
TEST_F(Production, SmithingMakesAsManyBarsAsPointsAndStockAllow) {
  const struct {
    int64_t ore;  // copper held
    int64_t made, left;
  } rows[] = {
      {12, 6, 0},  // floor(10 / 1.5) = 6
      {20, 6, 8},
      {7, 3, 1},  // capped to what the stock allows
      {2, 1, 0},
  };
  for (const auto& r : rows) {
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    Give("M0", r.ore);
    // Only the inventory is renewed per row, so totals are compared as differences. The 16 bars
    // made over all rows give 224 experience, below the 500 needed for a level, so no level-up
    // disturbs the subtraction.
    const uint64_t before = stats().totalBarrasForjadas;
    const int64_t expBefore = stats().smithingExp;
    const auto got = G::ItensForjadas("B0", false, "Barra");
    EXPECT_EQ(got, (Producao<int64_t>{r.made, 0, r.made * 14})) << r.ore;
    EXPECT_EQ(held("M0"), r.left) << r.ore;
    // An entry used up is removed, not kept at zero.
    EXPECT_EQ(inventario().oresList.contains(ItemName("M0")), r.left > 0);
    EXPECT_EQ(held("B0"), r.made);
    EXPECT_EQ(stats().totalBarrasForjadas - before, static_cast<uint64_t>(r.made));
    EXPECT_EQ(stats().smithingExp - expBefore, r.made * 14);
  }
}

TEST_F(Production, AMissingOrShortMaterialChangesNothing) {
  Give("M2", 100);
  const auto nothing = Producao<int64_t>{};
  EXPECT_EQ(G::ItensForjadas("B2", false, "Barra"), nothing);  // no M1 at all
  // M2 is plentiful and M1 one short, so the unchanged counts below show that nothing is taken
  // until every material suffices.
  Give("M1", 1);                                               // B2 needs two
  EXPECT_EQ(G::ItensForjadas("B2", true, "Barra"), nothing);
  EXPECT_EQ(held("M2"), 100);
  EXPECT_EQ(held("M1"), 1);
  EXPECT_TRUE(inventario().barrasList.empty());
  EXPECT_EQ(stats().totalBarrasForjadas, 0u);
  EXPECT_EQ(stats().smithingExp, 0);
  EXPECT_EQ(stats().gold, 0u);
  EXPECT_EQ(G::ItensForjadas("E0", false, "Equipamento"), nothing);
}

TEST_F(Production, EveryMaterialCapsTheUnitsInTurn) {
  Give("M2", 1);                                            // one unit
  Give("M1", 10);                                           // five units
  const auto got = G::ItensForjadas("B2", false, "Barra");  // level 10: A = 1 anyway
  EXPECT_EQ(got.quantidade, 1);
  stats().destreza = 50;  // floor(100 / 15) = 6 units wanted
  // Six units are wanted, M1 allows 8 / 2 = 4 and M2 allows 4, so four are made. With the earlier
  // one that leaves 5 bars.
  Give("M2", 4);
  EXPECT_EQ(G::ItensForjadas("B2", false, "Barra").quantidade, 4);  // M1: 8 left, M2: 4
  EXPECT_EQ(held("M1"), 0);
  EXPECT_EQ(held("M2"), 0);
  EXPECT_EQ(held("B2"), 5);
}

// The returned quantity is still 6 and the experience is still earned, though no bar reaches the
// inventory.
TEST_F(Production, SellingAtOnceCreditsTheBonusGoldInsteadOfTheProduct) {
  Give("M0", 12);
  const auto got = G::ItensForjadas("B0", true, "Barra");
  EXPECT_EQ(got, (Producao<int64_t>{6, 6 * 42, 6 * 14}));  // 21 + 21 greed
  EXPECT_EQ(stats().gold, 252u);
  EXPECT_EQ(stats().totalGold, 252u);
  EXPECT_TRUE(inventario().barrasList.empty());
}

TEST_F(Production, ForgingUsesBarsAndPointsFromResetsAndSmithingLevel) {
  Give("B0", 30);
  stats().resets = 3;
  stats().smithingLvl = 4;
  // 3 * 4 + 2 * 5 = 22 points, floor(22 / 1.5) = 14 daggers.
  const auto got = G::ItensForjadas("E0", false, "Equipamento");
  EXPECT_EQ(got, (Producao<int64_t>{14, 0, 14 * 56}));
  EXPECT_EQ(held("B0"), 16);
  const Equipamentos& dagger = inventario().equipamentoList.at("Bronze Dagger");
  EXPECT_EQ(dagger.quantidade, 14);
  EXPECT_EQ(dagger.melhoria, 0);
  EXPECT_EQ(stats().totalEquipamentosForjados, 14u);
  // The daggers gave 784 experience, too little to leave level 4, so the points are still 22 and
  // 22 / 7.5 makes 2.
  EXPECT_EQ(G::ItensForjadas("E1", false, "Equipamento").quantidade, 2);  // level 5: 22 / 7.5
  // Without resets the level adds nothing, leaving 2 * 5 = 10 points.
  stats().resets = 0;
  EXPECT_EQ(G::ItensForjadas("E1", false, "Equipamento").quantidade, 1);  // 10 / 7.5
  EXPECT_EQ(G::ItensForjadas("E3", false, "Equipamento").quantidade, 0);  // no iron bars
}

// The language is set before the stock goes in, since the copper is looked up by its translated
// name.
TEST_F(Production, SmithingReadsMaterialsByTheirNameInTheCurrentLanguage) {
  stats().language = "pt_br";
  Give("M0", 2);
  EXPECT_EQ(G::ItensForjadas("B0", false, "Barra").quantidade, 1);
  EXPECT_EQ(inventario().qtdItem("Barra de Bronze"), 1);
}

// 532 of the 2000 copper are used, so stock is no limit. The 3224 experience left would also cover
// level 3, which asks about 1219, but a step raises one level at most and keeps the remainder.
TEST_F(Production, SmithingExperienceRaisesOneLevelPerStep) {
  Give("M0", 2000);
  stats().destreza = 200;  // 400 / 1.5: 266 bars, 3724 experience
  G::ItensForjadas("B0", false, "Barra");
  EXPECT_EQ(stats().smithingLvl, 3);
  EXPECT_EQ(stats().smithingExp, 3724 - 500);
}

TEST_F(Production, RefiningTurnsTwoPiecesIntoOneOfTheNextGrade) {
  EXPECT_EQ(G::QuantidadeItensRefinados("E0", 1, false, "Equipamento"), Producao<int32_t>{});  // none held
  Give("E0", 1);
  EXPECT_EQ(G::QuantidadeItensRefinados("E0", 1, false, "Equipamento"), Producao<int32_t>{});
  EXPECT_EQ(held("E0"), 1);

  // Five pieces make two pairs, so 2 units come out instead of 4 and one piece stays. Experience
  // is units times grade times 56.
  Give("E0", 4);         // 5 pieces
  stats().destreza = 6;  // 12 points / floor(1.5 * 2) = 4 units, 8 pieces wanted
  const auto got = G::QuantidadeItensRefinados("E0", 1, false, "Equipamento");
  EXPECT_EQ(got, (Producao<int32_t>{2, 0, 2 * 1 * 56}));
  EXPECT_EQ(held("E0"), 1);
  const Equipamentos& plus1 = inventario().equipamentoList.at("Bronze Dagger +1");
  EXPECT_EQ(plus1.quantidade, 2);
  EXPECT_EQ(plus1.melhoria, 1);
  EXPECT_EQ(plus1.level, 2);
  EXPECT_EQ(stats().totalEquipamentosRefinados, 2u);

  // Joins the two made above. Both units use all four, so the grade 1 entry disappears. A piece's
  // level is the base level plus its grade, hence 3 at +2.
  Give("E0", 2, 1);      // four of grade 1
  stats().destreza = 5;  // 10 / floor(1.5 * 3) = 2 units
  EXPECT_EQ(G::QuantidadeItensRefinados("E0", 2, false, "Equipamento"), (Producao<int32_t>{2, 0, 2 * 2 * 56}));
  EXPECT_FALSE(inventario().equipamentoList.contains("Bronze Dagger +1"));
  EXPECT_EQ(held("E0"), 1);  // grade 0 untouched
  EXPECT_EQ(held("E0", 2), 2);
  EXPECT_EQ(inventario().equipamentoList.at("Bronze Dagger +2").level, 3);
}

TEST_F(Production, RefiningSoldAtOnceIsWorthTheGradeTimesTheGold) {
  // One unit takes two of these four pieces, and the sold result is never stored as grade 3.
  Give("E23", 4, 2);
  const auto got = G::QuantidadeItensRefinados("E23", 3, true, "Equipamento");
  // floor(1.5 * 6) = 9: 10 / 9 = 1 unit; 105 * 3 = 315 plus its greed bonus.
  EXPECT_EQ(got, (Producao<int32_t>{1, 630, 3 * 84}));
  EXPECT_EQ(stats().gold, 630u);
  EXPECT_EQ(held("E23", 2), 2);
  EXPECT_EQ(held("E23", 3), 0);
}

// The points are divided by floor(1.5 * (level + grade)). E0 is level 1, so grade -1 makes that
// floor(1.5 * 0) = 0, and the step must return empty with the stock untouched.
TEST_F(Production, RefiningToAGradeThatWouldDivideByZeroDoesNothing) {
  Give("E0", 10);
  EXPECT_EQ(G::QuantidadeItensRefinados("E0", -1, false, "Equipamento"), Producao<int32_t>{});
  EXPECT_EQ(held("E0"), 10);
}

// Spaces inside the base name survive. A suffix that is no number is still cut off but reads as
// grade 0, and a bare suffix leaves an empty base.
TEST(SplitIten, BaseNameAndGrade) {
  const struct {
    const char* item;
    const char* base;
    int32_t grade;
  } rows[] = {
      {"", "", 0},
      {"Bronze Pickaxe +3", "Bronze Pickaxe", 3},
      {"Luz das Cinzas +12", "Luz das Cinzas", 12},
      {"Pick +2", "Pick", 2},
      {"Pick", "Pick", 0},
      {"+4", "", 4},
      {"Pick +x", "Pick", 0},
  };
  for (const auto& r : rows) {
    const auto [base, grade] = G::SplitIten(r.item);
    EXPECT_EQ(base, r.base) << r.item;
    EXPECT_EQ(grade, r.grade) << r.item;
  }
}

}  // namespace
