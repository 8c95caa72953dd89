// The inventory view: two columns by position in the display order, filtered by kind, the
// order rebuilt only when a map changes size, and every change of the inventory shown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/mining/CalculateOffline.h"
#include "game/mining/ManageActions.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/Selling.h"
#include "game/views/EscreverInventario.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Items.h"

namespace {

using fixture::Give;
using fixture::ItemName;

class Inventory : public GameFixture {
 protected:
  Inventory() {
    auto& o = game.world.CreateObject("Inventory");
    left = &o.CreateChild("Left").AddComponent<engine::Text>();
    right = &o.CreateChild("Right").AddComponent<engine::Text>();
    view = &o.AddComponent<EscreverInventario>();
    view->inventarioText = left;
    view->inventario2Text = right;
  }
  void Refresh() { game.world.Advance(1.6); }
  engine::Text *left, *right;
  EscreverInventario* view;
};

TEST_F(Inventory, BarsFilterKeepsEachNamesColumnByItsPosition) {
  inventario().addItem("Copper", 5, "M0", "Minerio", 0);
  inventario().addItem("Iron", 3, "M1", "Minerio", 0);
  inventario().addItem("Bronze Bar", 1, "B0", "Barra", 0);
  inventario().addItem("Iron Bar", 12000, "B1", "Barra", 0);
  inventario().addItem("Steel Bar", 2, "B2", "Barra", 0);
  view->DefinitTipo("Barras");
  Refresh();
  // Positions 2, 3, 4 go to columns 0, 1, 0; the ores still count.
  EXPECT_EQ(left->text, "\nBronze Bar: 1\nSteel Bar: 2");
  EXPECT_EQ(right->text, "\nIron Bar: 12k");
}

TEST_F(Inventory, EquipmentLinesCarryTheirLevel) {
  inventario().addItem("Bronze Dagger +2", 12, "E0", "Equipamento", 2);
  Refresh();
  const int32_t level = inventario().equipamentoList.at("Bronze Dagger +2").level;
  EXPECT_EQ(left->text, "\nLvl: " + std::to_string(level) + " - Bronze Dagger +2: 12");
  EXPECT_EQ(right->text, "");
}

TEST_F(Inventory, TheOrderIsRebuiltOnlyWhenAMapChangesSize) {
  inventario().addItem("Copper", 5, "M0", "Minerio", 0);
  Refresh();
  const int32_t built = view->rebuilds;
  inventario().addItem("Copper", 100, "M0", "Minerio", 0);
  Refresh();
  EXPECT_EQ(view->rebuilds, built) << "more of a listed ore";
  EXPECT_EQ(left->text, "\nCopper: 105");
  inventario().addItem("Copper", -105, "M0", "Minerio", 0);
  Refresh();
  EXPECT_EQ(view->rebuilds, built + 1) << "the ore left the map";
  EXPECT_EQ(left->text, "");
}

}  // namespace

TEST_F(Inventory, ARefreshWritesTheColumnsOnlyWhenALineChanged) {
  inventario().addItem("Copper", 5, "M0", "Minerio", 0);
  inventario().addItem("Bronze Bar", 1, "B0", "Barra", 0);
  Refresh();
  const uint32_t writes = view->writes;
  Refresh();
  EXPECT_EQ(view->writes, writes) << "nothing changed";
  inventario().addItem("Bronze Bar", 2, "B0", "Barra", 0);
  Refresh();
  EXPECT_EQ(view->writes, writes + 1);
  EXPECT_EQ(right->text, "\nBronze Bar: 3");
  view->DefinitTipo("Minerio");
  Refresh();
  EXPECT_EQ(left->text, "\nCopper: 5");
  EXPECT_EQ(right->text, "");
  // A label given another text is put right at the next refresh.
  left->text = "stale";
  Refresh();
  EXPECT_EQ(left->text, "\nCopper: 5");
}

TEST_F(Inventory, ANameReplacedByAnotherAtTheSameCountsShowsTheNewOne) {
  inventario().addItem("Copper", 5, "M0", "Minerio", 0);
  inventario().addItem("Bronze Bar", 1, "B0", "Barra", 0);
  Refresh();
  // One ore more and one bar less: the order is rebuilt, the lines with it.
  inventario().addItem("Iron", 4, "M1", "Minerio", 0);
  inventario().addItem("Bronze Bar", -1, "B0", "Barra", 0);
  Refresh();
  const std::string both = left->text + right->text;
  EXPECT_NE(both.find("\nCopper: 5"), std::string::npos) << both;
  EXPECT_NE(both.find("\nIron: 4"), std::string::npos) << both;
  EXPECT_EQ(both.find("Bronze"), std::string::npos) << both;
}

// Every kind of writer reaches the bag at its next refresh: the columns then read as a new
// view's would. The rows change quantities (and, some, the entries) after the view has read
// the inventory once.
TEST_F(Inventory, TheBagShowsAChangeFromEveryWriterAtItsNextRefresh) {
  const struct {
    const char* what;
    std::function<void()> writer;
  } rows[] = {
      {"mining",
       [&] {
         auto& deposit = game.world.CreateObject("Deposit").AddComponent<ManageActions>();
         deposit.SetOreKey("M0");
         deposit.SetOreRemaining(1000);
         deposit.autoSell = false;
         deposit.doingAction = true;
         game.world.Advance(1.1);  // one second's ore
         deposit.doingAction = false;
       }},
      {"mining while away",
       [&] {
         IndividualActionStats r("away", "M0", ItemName("M0"), 1000, 1, 1);
         r.SetOGEA(100, 5, 20, false);
         std::vector<IndividualActionStats> records{r};
         ASSERT_GT(CalculateOffline(records, stats(), 600).seconds, 0);
       }},
      {"smelting", [] { ASSERT_GT(DefinicoesGerais::ItensForjadas("B0", false, "Barra").quantidade, 0); }},
      {"forging", [] { ASSERT_GT(DefinicoesGerais::ItensForjadas("E0", false, "Equipamento").quantidade, 0); }},
      {"refining",
       [] { ASSERT_GT(DefinicoesGerais::QuantidadeItensRefinados("E0", 1, false, "Equipamento").quantidade, 0); }},
      {"selling", [] { ASSERT_GT(selling::Sell(ItemName("M0"), 3), 0u); }},
      {"an ore sold out as another comes in, the counts as they were",
       [] {
         ASSERT_GT(selling::Sell(ItemName("M0"), 500), 0u);
         Give("M1", 4);
       }},
      {"a load",
       [&] {
         // Another save of the same entries, each with other counts, read into a new inventory.
         NewInventario other = *PlayerStats::newInventario;
         for (auto& [name, ore] : other.oresList) ore.quantidade += 7;
         for (auto& [name, bar] : other.barrasList) bar.quantidade += 7;
         for (auto& [name, piece] : other.equipamentoList) piece.quantidade += 7;
         other.Save();
         PlayerStats::newInventario = std::make_unique<NewInventario>();
         PlayerStats::newInventario->Load();
       }},
      // Last: the names are in the other language from here on.
      {"a language switch", [&] { stats().SetLanguage(stats().language == "en" ? "pt_br" : "en"); }},
  };
  int k = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    game.world.Store().DeleteAll();
    Give("M0", 500);
    Give("B0", 40);
    Give("E0", 9);
    Refresh();
    const std::string before = left->text + "|" + right->text;
    row.writer();
    Refresh();
    const std::string after = left->text + "|" + right->text;
    EXPECT_NE(after, before) << "the writer changed nothing the bag shows";

    // What a view that never saw the inventory before writes.
    auto& o = game.world.CreateObject("Fresh" + std::to_string(k++));
    auto* l = &o.CreateChild("Left").AddComponent<engine::Text>();
    auto* r = &o.CreateChild("Right").AddComponent<engine::Text>();
    auto& fresh = o.AddComponent<EscreverInventario>();
    fresh.inventarioText = l;
    fresh.inventario2Text = r;
    game.world.Advance(0.1);
    EXPECT_EQ(after, l->text + "|" + r->text);
    o.SetShown(false);
  }
}
