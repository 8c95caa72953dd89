// The bag's empty hint: shown, with the filter's own words, only while the columns show no
// entry, and in the player's language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "tests/views/MainSceneFixture.h"

namespace {

// Drives the bag tab of the main scene and compares the hint's visibility and words with the two
// inventory columns. SetUp starts the game and opens the inventory sub-tab; the tests then change
// the filter, the held items or the language and let the world run before reading the labels.
// Changes of filter or items wait through Refresh, while a language switch must show after one
// short step.
class BagEmptyHint : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    Start();
    Click("TabBag");
    Click("SubTabInventory");
    world.Step(0.02);
  }
  // Runs 1.6 seconds of world time, so that the view has rewritten its columns before a test reads
  // them.
  void Refresh() { world.Advance(1.6); }
  bool HintShown() { return Find("BagEmptyHint").Shown(); }
  std::string Label(int i) { return UiTranslator::translator->GetMessage(i); }
  NewInventario& inventario() { return *PlayerStats::newInventario; }
};

TEST_F(BagEmptyHint, ShowsOnlyWhileTheFilterShowsNoEntry) {
  const struct {
    const char* filter;
    bool oreHeld;
    bool shown;
    int label;
  } cases[] = {
      {"Geral", false, true, LabelIndex::BagEmptyAll},
      {"Minerio", false, true, LabelIndex::BagEmptyOres},
      {"Barras", true, true, LabelIndex::BagEmptyBars},  // an ore held, filtered out
      {"Equipamentos", true, true, LabelIndex::BagEmptyEquipment},
      {"Minerio", true, false, 0},
      {"Geral", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + (c.oreHeld ? " with an ore" : " empty"));
    // The rows share one inventory, so each starts from what the row before it left. Copper is
    // added or removed only on a difference: the "Barras" row adds 5, and the rows after it find
    // the 5 still there and change nothing.
    const int64_t held = inventario().oresList.contains("Copper") ? 5 : 0;
    if (c.oreHeld != (held > 0)) inventario().addItem("Copper", c.oreHeld ? 5 : -5, "M0", "Minerio", 0);
    Click(c.filter);
    Refresh();
    EXPECT_EQ(HintShown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(Text("BagEmptyHint"), Label(c.label));
    }
    // Ties the hint to what the player sees: it is up exactly when both columns are empty,
    // whatever the inventory holds.
    EXPECT_EQ(Text("InventarioText").empty() && Text("Inventario2Text").empty(), c.shown);
  }
}

TEST_F(BagEmptyHint, AnArrivingEntryHidesItAndTheLastOneLeavingShowsIt) {
  Refresh();
  ASSERT_TRUE(HintShown());
  inventario().addItem("Bronze Bar", 2, "B0", "Barra", 0);
  Refresh();
  EXPECT_FALSE(HintShown());
  EXPECT_NE(Text("InventarioText"), "");
  inventario().addItem("Bronze Bar", -2, "B0", "Barra", 0);
  Refresh();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(Text("BagEmptyHint"), Label(LabelIndex::BagEmptyAll));
}

TEST_F(BagEmptyHint, FollowsTheLanguage) {
  Click("Barras");
  Refresh();
  // Kept so that the last check can show that switching back restores the same words.
  const std::string english = Text("BagEmptyHint");
  ASSERT_EQ(english, "No bars in the bag.");
  stats().SetLanguage("pt_br");
  world.Step(0.02);
  EXPECT_EQ(Text("BagEmptyHint"), "Nenhuma barra na bolsa.");
  stats().SetLanguage("en");
  world.Step(0.02);
  EXPECT_EQ(Text("BagEmptyHint"), english);
}

}  // namespace
