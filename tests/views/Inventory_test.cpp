// The inventory view: two columns by position in the display order, filtered by kind, and
// the order rebuilt only when a map changes size.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/views/EscreverInventario.h"
#include "tests/support/GameFixture.h"

namespace {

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
