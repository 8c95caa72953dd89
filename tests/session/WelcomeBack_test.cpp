// Welcome back: after a settlement the summary panel says the time away and counted, what
// the crafting made and used and the levels reached; a second away opens nothing.

#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "tests/session/SessionFixture.h"

class WelcomeBackTest : public SessionFixture {
 protected:
  std::string Text(const char* name) { return world.Find(name)->GetComponent<engine::TextBase>()->text; }
  bool PanelShown() { return world.Find("OfflinePanel")->Shown(); }
  // The reload comes before the clock moves, so the time away falls between the two sessions and
  // the second PressStart meets it. The settings go into the live stats before the reload, which
  // has to carry them over.
  void LeaveSmeltingAndComeBackAfter(double seconds) {
    PressStart();
    inventario().addItem("Copper", 1000, "M0", "Minerio", 0);
    // With auto-sell on, the bars would turn into gold and leave no count to hold against the
    // panel.
    player().autoSell = stats().autoSell = false;
    stats().offlineTime = 10;
    stats().offlineEfficiency = 50;
    stats().oQueEstavaMinerando = "B0";
    ReloadScene();
    Away(seconds);
    PressStart();
  }
};

TEST_F(WelcomeBackTest, SaysWhatTheCraftingMadeAndUsed) {
  LeaveSmeltingAndComeBackAfter(3600);
  ASSERT_TRUE(PanelShown());
  const int64_t bars = inventario().qtdItem("Bronze Bar");
  ASSERT_GT(bars, 0);
  const std::string details = Text("WelcomeDetails");
  EXPECT_NE(details.find(std::to_string(bars) + " Bronze Bar"), std::string::npos) << details;
  // The copper used is what is missing from the 1000 put in: with 400 left, the panel must say
  // "600 Copper".
  EXPECT_NE(details.find(std::to_string(1000 - inventario().qtdItem("Copper")) + " Copper"), std::string::npos)
      << details;
  EXPECT_NE(details.find(UiTranslator::translator->GetMessage(LabelIndex::SmithingLevel)), std::string::npos)
      << "levels reached: " << details;
  const std::string away = Text("WelcomeAwayText");
  // Times are written without leading zeros: 3600 s reads 1:0:0 and the 3000 s counted read
  // 0:50:0.
  EXPECT_NE(away.find("1:0:0"), std::string::npos) << away;
  EXPECT_NE(away.find("0:50:0"), std::string::npos) << "3000 s counted: " << away;
  EXPECT_NE(away.find(UiTranslator::translator->GetMessage(LabelIndex::WelcomeCapHint)), std::string::npos);
}

TEST_F(WelcomeBackTest, NoPanelAfterASecondAway) {
  LeaveSmeltingAndComeBackAfter(1);
  EXPECT_FALSE(PanelShown());
}
