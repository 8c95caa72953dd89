// Selling from the bag: each kind of entry fetches what selling it as it was made credits
// (after the greed bonus), the equipped pickaxe itself is kept, and a sale never takes more
// than may be sold.

#include <gtest/gtest.h>

#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/Selling.h"
#include "tests/support/GameFixture.h"

namespace {

class Selling : public GameFixture {};

TEST_F(Selling, EachKindSellsAtItsPriceAndNeverMoreThanIsHeld) {
  stats().ganancia = 40;  // a greed bonus that shows in every price
  const int32_t copper = DefinicoesItens::ores().at("M0").gold;
  const int32_t bronzeBar = DefinicoesItens::barras().at("B0").gold;
  const int32_t dagger = DefinicoesItens::equipamentos().at("E0").gold;
  const int32_t pick = DefinicoesItens::equipamentos().at("E23").gold;
  ASSERT_GT(DefinicoesGerais::QuantidadeDeGold(copper), copper) << "the bonus raises the price";

  inventario().addItem("Copper", 7, "M0", "Minerio", 0);
  inventario().addItem("Bronze Bar", 3, "B0", "Barra", 0);
  inventario().addItem("Bronze Dagger", 4, "E0", "Equipamento", 0);
  inventario().addItem("Bronze Dagger +3", 2, "E0", "Equipamento", 3);
  inventario().addItem("Bronze Pickaxe", 2, "E23", "Equipamento", 0);
  stats().pickaxeEquipada = "Bronze Pickaxe";

  const struct Case {
    const char* nome;
    int64_t sellable;
    int32_t base;  // the gold the rules credit for one, before the bonus
    int64_t ask;   // units asked for
    int64_t left;  // held after the sale
  } cases[] = {
      {"Copper", 7, copper, 2, 5},
      {"Bronze Bar", 3, bronzeBar, 1, 2},
      {"Bronze Dagger", 4, dagger, 4, 0},
      {"Bronze Dagger +3", 2, dagger * 3, 99, 0},  // a refined piece: gold times its grade; more asked than held
      {"Bronze Pickaxe", 1, pick, 5, 1},           // the equipped one stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nome);
    const auto offer = selling::OfferFor(c.nome);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->sellable, c.sellable);
    const auto unit = static_cast<uint64_t>(DefinicoesGerais::QuantidadeDeGold(c.base));
    EXPECT_EQ(offer->unitPrice, unit);
    const uint64_t gold = stats().gold, total = stats().totalGold;
    const int64_t sold = std::min(c.ask, c.sellable);
    EXPECT_EQ(selling::Sell(c.nome, c.ask), unit * static_cast<uint64_t>(sold));
    EXPECT_EQ(stats().gold, gold + unit * static_cast<uint64_t>(sold));
    EXPECT_EQ(stats().totalGold, total + unit * static_cast<uint64_t>(sold)) << "counted as earned, as auto-sell is";
    const Ores* o = inventario().oresList.find(c.nome);
    const Barras* b = inventario().barrasList.find(c.nome);
    const Equipamentos* e = inventario().equipamentoList.find(c.nome);
    const int64_t held = o ? o->quantidade : b ? b->quantidade : e ? e->quantidade : 0;
    EXPECT_EQ(held, c.left);
  }
  EXPECT_FALSE(selling::OfferFor("Bronze Pickaxe")) << "the equipped pickaxe alone: nothing for sale";
}

TEST_F(Selling, WhatIsNotHeldOrNothingIsAskedSellsNothing) {
  inventario().addItem("Copper", 3, "M0", "Minerio", 0);
  const uint64_t gold = stats().gold;
  EXPECT_FALSE(selling::OfferFor("Tin"));
  EXPECT_EQ(selling::Sell("Tin", 1), 0u);
  EXPECT_EQ(selling::Sell("Copper", 0), 0u);
  EXPECT_EQ(selling::Sell("Copper", -4), 0u);
  EXPECT_EQ(stats().gold, gold);
  EXPECT_EQ(inventario().oresList.at("Copper").quantidade, 3);
}

}  // namespace
