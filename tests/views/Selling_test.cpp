// Selling from the bag in the real scene: the areas lie on the lines the columns draw
// (through long entries, a filter and scrolling), only a screenful of them exists, and the
// sell panel sells, with selling all of a refined piece asked first.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/InventoryLines.h"
#include "game/views/SellAreas.h"
#include "game/views/SellPanel.h"
#include "tests/views/MainSceneFixture.h"

namespace {

namespace il = inventory_lines;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class Selling : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    Start();
    Click("TabBag");
    world.Step(0.1);
    row = &Find("InventoryColumns");
    list = Find("InventoryList").GetComponent<engine::VerticalList>();
    areas = row->GetComponent<SellAreas>();
    ASSERT_NE(areas, nullptr);
  }
  NewInventario& inv() { return *PlayerStats::newInventario; }
  void Refresh() {
    world.Step(1.6);
    world.Step(0.02);
  }
  // The shown areas, each checked against the line it lies on: that line of its column's
  // text is its entry's.
  std::vector<std::string> CheckedAreas() {
    std::vector<std::string> names;
    const std::vector<std::string> columns[2] = {linesOf(Text("InventarioText")), linesOf(Text("Inventario2Text"))};
    for (size_t i = 0; i < row->ChildCount(); ++i) {
      engine::SceneObject* a = row->Child(i);
      if (!a->Shown() || !a->GetComponent<engine::Button>()) continue;  // the columns themselves
      const auto* box = a->GetComponent<engine::UiRect>();
      const size_t c = box->OffsetMin().x < il::kColumnX[1] - il::kIconW ? 0 : 1;
      EXPECT_EQ(box->OffsetMin().x, il::kColumnX[c] - il::kIconW) << a->Name();
      const auto line = static_cast<size_t>(box->OffsetMin().y / il::kLineH);
      EXPECT_EQ(box->OffsetMin().y, static_cast<float>(line) * il::kLineH) << a->Name();
      EXPECT_EQ(box->DesignHeight(), il::kLineH) << a->Name();
      if (line >= columns[c].size()) {
        ADD_FAILURE() << a->Name() << " below its column's text";
        continue;
      }
      const std::string& drawn = columns[c][line];
      EXPECT_TRUE(drawn.rfind(a->Name() + ": ", 0) == 0 || drawn.find(" - " + a->Name() + ": ") != std::string::npos)
          << a->Name() << " lies on \"" << drawn << "\"";
      names.push_back(a->Name());
    }
    return names;
  }
  engine::SceneObject* Area(const std::string& nome) {
    engine::SceneObject* a = row->FindChild(nome);
    return a && a->Shown() ? a : nullptr;
  }
  engine::SceneObject* row = nullptr;
  engine::VerticalList* list = nullptr;
  SellAreas* areas = nullptr;
};

TEST_F(Selling, AreasLieOnTheirLinesThroughLongEntriesFiltersAndScrolling) {
  // A long refined piece early on, then many ores and bars: no entry's line moves for it.
  inv().addItem("Bronze Dagger +100", 12345678, "E0", "Equipamento", 100);
  for (int i = 0; i < 600; ++i) {
    inv().addItem("Ore " + std::to_string(i), 1 + i, "M0", "Minerio", 0);
    inv().addItem("Bar " + std::to_string(i), 1 + i, "B0", "Barra", 0);
  }
  Refresh();
  std::vector<std::string> shown = CheckedAreas();
  EXPECT_GE(shown.size(), 2 * 436 / 20u) << "every line in view has its area";
  EXPECT_LE(areas->PoolSize(), 2 * (436 + 2 * 100) / 20u + 4) << "a screenful of areas, not one an entry";

  // Scrolled to the long piece: it has its area on its one line, and so do the lines after it.
  float dagger = -1;
  for (const char* column : {"InventarioText", "Inventario2Text"}) {
    const std::vector<std::string> lines = linesOf(Text(column));
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(" - Bronze Dagger +100: ") != std::string::npos) dagger = static_cast<float>(i) * il::kLineH;
  }
  ASSERT_GT(dagger, 436) << "the test wants it below the first screen";
  list->scroll = dagger - 200;
  world.Step(0.02);
  world.Step(0.02);
  CheckedAreas();
  ASSERT_TRUE(Area("Bronze Dagger +100"));
  EXPECT_EQ(Area("Bronze Dagger +100")->GetComponent<engine::UiRect>()->OffsetMin().y, dagger);

  // Scrolled elsewhere: the areas follow, still a screenful.
  list->scroll = 9000;
  world.Step(0.02);
  world.Step(0.02);
  shown = CheckedAreas();
  EXPECT_GE(shown.size(), 2 * 436 / 20u);
  EXPECT_FALSE(Area("Bronze Dagger +100")) << "scrolled away";
  for (const std::string& n : shown) {
    const float y = row->FindChild(n)->GetComponent<engine::UiRect>()->OffsetMin().y;
    EXPECT_GT(y, 9000 - 100 - il::kLineH);
    EXPECT_LT(y, 9000 + 436 + 100);
  }
  EXPECT_LE(areas->PoolSize(), 2 * (436 + 2 * 100) / 20u + 4);

  // Bars only: each bar keeps the column of its place in the whole order.
  list->scroll = 0;
  Click("Barras");
  Refresh();
  shown = CheckedAreas();
  ASSERT_FALSE(shown.empty());
  for (const std::string& n : shown) EXPECT_EQ(n.rfind("Bar ", 0), 0u) << n;
}

TEST_F(Selling, TheListScrollsToItsLastLineAndNoFurther) {
  // Refined pieces with long names: each stays on its one line, so the row ends with the text.
  for (int i = 0; i < 300; ++i)
    inv().addItem("Bronze Longsword of the Deep Mines +" + std::to_string(i), 1000000 + i, "E0", "Equipamento", i);
  Refresh();
  size_t lines = 0;
  for (const char* column : {"InventarioText", "Inventario2Text"})
    lines = std::max(lines, linesOf(Text(column)).size());
  ASSERT_GT(lines, 100u);
  const float height = row->GetComponent<engine::UiRect>()->DesignHeight();
  EXPECT_EQ(height, static_cast<float>(lines) * il::kLineH + 12) << "no empty screens after the last entry";
}

TEST_F(Selling, TheEquippedPickaxeAloneHasNoArea) {
  inv().addItem("Bronze Pickaxe", 1, "E23", "Equipamento", 0);
  inv().addItem("Copper", 4, "M0", "Minerio", 0);
  stats().pickaxeEquipada = "Bronze Pickaxe";
  Refresh();
  CheckedAreas();
  EXPECT_FALSE(Area("Bronze Pickaxe"));
  EXPECT_TRUE(Area("Copper"));
  inv().addItem("Bronze Pickaxe", 1, "E23", "Equipamento", 0);
  Refresh();
  EXPECT_TRUE(Area("Bronze Pickaxe")) << "a second one may be sold";
}

TEST_F(Selling, OneSellsAtOnceAndAllOfARefinedPieceIsAskedFirst) {
  inv().addItem("Copper", 3, "M0", "Minerio", 0);
  inv().addItem("Bronze Dagger +3", 2, "E0", "Equipamento", 3);
  Refresh();
  SellPanel* panel = SellPanel::instance.Get();
  ASSERT_NE(panel, nullptr);

  Click("Copper");
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_EQ(Text("SellItemName"), "Copper");
  EXPECT_EQ(Text("SellHeldText"), "You have 3");
  const uint64_t gold = stats().gold;
  Click("SellOneButton");
  EXPECT_GT(stats().gold, gold);
  EXPECT_EQ(inv().oresList.at("Copper").quantidade, 2);
  EXPECT_EQ(Text("SellHeldText"), "You have 2");
  EXPECT_NE(Text("InventarioText").find("Copper: 2"), std::string::npos) << "the columns follow at once";
  Click("SellAllButton");  // an ore: no question
  EXPECT_FALSE(inv().oresList.find("Copper"));
  EXPECT_FALSE(panel->IsOpen()) << "nothing left to sell";
  EXPECT_FALSE(Area("Copper"));

  ConfirmPanel* confirm = ConfirmPanel::instance.Get();
  ASSERT_NE(confirm, nullptr);
  Click("Bronze Dagger +3");
  Click("SellAllButton");
  EXPECT_TRUE(confirm->IsOpen());
  EXPECT_FALSE(panel->IsOpen()) << "out of the question's way";
  EXPECT_EQ(inv().equipamentoList.at("Bronze Dagger +3").quantidade, 2) << "nothing sold before the answer";
  Click("CancelButton");
  EXPECT_TRUE(panel->IsOpen()) << "a no goes back to the panel";
  EXPECT_EQ(inv().equipamentoList.at("Bronze Dagger +3").quantidade, 2);
  const uint64_t before = stats().gold;
  Click("SellAllButton");
  Click("ConfirmButton");
  EXPECT_FALSE(inv().equipamentoList.find("Bronze Dagger +3"));
  EXPECT_GT(stats().gold, before);
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(Selling, ALineWhoseEntryIsGoneOpensNothingAndTheBagCatchesUpAtOnce) {
  inv().addItem("Copper", 3, "M0", "Minerio", 0);
  inv().addItem("Tin", 2, "M1", "Minerio", 0);
  Refresh();
  ASSERT_TRUE(Area("Copper"));
  inv().addItem("Copper", -3, "M0", "Minerio", 0);  // used up between two refreshes
  Click("Copper");
  EXPECT_FALSE(SellPanel::instance.Get()->IsOpen());
  EXPECT_FALSE(Area("Copper"));
  EXPECT_EQ(Text("InventarioText").find("Copper"), std::string::npos);
  CheckedAreas();
}

}  // namespace
