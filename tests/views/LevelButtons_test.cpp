// The attribute panel's level-up buttons in the game scene: what a press buys, the price
// labels it leaves, the reset button at the cap and the free points.

#include <gtest/gtest.h>

#include <string>

#include "game/l10n/MessagesTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/ControlInfField.h"
#include "game/views/LevelStatus.h"
#include "tests/views/MainSceneFixture.h"

namespace {

// Expected labels go through the game's own formatter, so these tests check which price a label
// shows and not how the number is written.
std::string Price(uint64_t gold) { return DefinicoesGerais::FromatNumberToString(gold); }

class LevelButtons : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    Start();
  }
  // Prices both labels of an attribute should show at level.
  void ExpectPrices(const std::string& scene, int32_t level) {
    // "Sorte" as scene checks the labels of AddSorte and AddSorteX10. level is the level held now,
    // so the first label is the price of the step to level + 1.
    EXPECT_EQ(Text("Add" + scene), Price(DefinicoesGerais::GoldForPointUp(level))) << scene;
    EXPECT_EQ(Text("Add" + scene + "X10"), Price(DefinicoesGerais::QtdGoldForLevelUpX10(level))) << scene;
  }
};

TEST_F(LevelButtons, TheTenStepButtonSpendsFreePointsThenStopsWithoutGold) {
  stats().pontosGastar = 3;
  // Ten steps are asked for but three can be paid: the free points take the level from 1 to 4, and
  // with no gold the fourth step does not happen.
  Click("AddSorteX10");
  EXPECT_EQ(stats().sorte, 4);
  EXPECT_EQ(stats().pontosGastar, 0);
  EXPECT_EQ(stats().gold, 0u);
  ExpectPrices("Sorte", 4);
  EXPECT_EQ(Text("Sorte"), "4");
  EXPECT_FALSE(Find("PontosAGastar").Shown()) << "no free points left: figure and caption hide";
  EXPECT_FALSE(Find("PontosAGastarText").Shown());
}

TEST_F(LevelButtons, TheTenStepButtonBuysWhatTheGoldPaysFor) {
  uint64_t four = 0;
  // Adds the prices of the steps from 1 to 2 up to 4 to 5. The gold is then exactly enough for
  // four of the ten steps, so the level ends at 5 with nothing left over.
  for (int32_t l = 1; l < 5; ++l) four += DefinicoesGerais::GoldForPointUp(l);
  stats().gold = four;
  Click("AddDescobertaX10");
  EXPECT_EQ(stats().descoberta, 5);
  EXPECT_EQ(stats().gold, 0u);
  ExpectPrices("Descoberta", 5);
}

TEST_F(LevelButtons, ASinglePurchaseLeavesBothLabelsAtTheNewLevel) {
  stats().gold = 1000;
  Click("AddForca");
  EXPECT_EQ(stats().forca, 11);
  ExpectPrices("Forca", 11);
  EXPECT_EQ(Text("ForcaReset"), "11");
  ExpectPrices("Destreza", 5);  // the others are untouched
}

TEST_F(LevelButtons, TwinsAreTheSingleAndTenStepButtonsOfOneAttribute) {
  EXPECT_EQ(LevelStatus::TwinName("AddForcaX10"), "AddForca");
  EXPECT_EQ(LevelStatus::TwinName("AddForca"), "AddForcaX10");
  EXPECT_EQ(LevelStatus::TwinName("AddOfflineEfficiencyX10"), "AddOfflineEfficiency");
}

TEST_F(LevelButtons, TheResetButtonShowsOnceThePurchaseReachesTheCap) {
  stats().resets = 1;
  // Makes up the difference in sorte so that GetPontos() is 199, one short of the 200 at which
  // purchases stop after one reset. The next purchase must then bring up the button.
  stats().sorte += 199 - stats().GetPontos();
  stats().gold = 1'000'000'000;
  engine::SceneObject& reset = Find("ResetButton");
  EXPECT_FALSE(reset.Shown());
  Click("AddOfflineTime");
  EXPECT_EQ(stats().GetPontos(), 200);
  EXPECT_TRUE(reset.Shown());
  Click("AddOfflineTime");
  EXPECT_EQ(stats().GetPontos(), 200) << "a further purchase is refused";
}

TEST_F(LevelButtons, TheResetAsksFirstAndThenRefreshesThePanel) {
  stats().sorte += 100 - stats().GetPontos();
  stats().forca = 30;
  stats().gold = 50'000;
  Click("AddForca");  // refused at the cap, but shows the reset button
  ASSERT_TRUE(Find("ResetButton").Shown());
  Click("ResetButton");
  engine::SceneObject& panel = Find("ConfirmPanel");
  EXPECT_TRUE(panel.Shown());
  Click("CancelButton");
  EXPECT_EQ(stats().resets, 0);
  Click("ResetButton");
  Click("ConfirmButton");
  EXPECT_FALSE(panel.Shown());
  EXPECT_EQ(stats().resets, 1);
  // The confirmed reset took 40,000 of the 50,000 gold; the refused purchase and the cancelled
  // question took nothing.
  EXPECT_EQ(stats().gold, 10'000u);
  EXPECT_FALSE(Find("ResetButton").Shown());
  EXPECT_TRUE(Find("PontosAGastar").Shown());
  EXPECT_EQ(Text("PontosAGastar"), "10");
  EXPECT_EQ(Text("Forca"), "10");
  ExpectPrices("Forca", 10);
  EXPECT_EQ(ControlInfField::infField->texto, MessagesTranslator::instance->GetMessage(25) + "10");
}

TEST_F(LevelButtons, AStartAfterTheSaveWasDeletedShowsTheFreshRecord) {
  stats().gold = 1000;
  Click("AddForca");
  ASSERT_EQ(Text("Forca"), "11");
  Find("Player").Broadcast("DeleteSave");
  // The same world is started a second time without reloading the scene, so the texts written for
  // level 11 have to give way to those of the fresh record.
  Start();
  EXPECT_EQ(Text("Forca"), "10");
  ExpectPrices("Forca", 10);
  EXPECT_EQ(Text("StatusGoldText"), "0");
}

// Built on MainSceneFixture and not on LevelButtons because the record must be in the store before
// Start(), and LevelButtons already starts in its SetUp().
class RestoredLevels : public MainSceneFixture {};

TEST_F(RestoredLevels, PricesAreThoseOfTheRestoredRecord) {
  world.Store().SetString("jsonStats", R"({"forca":20,"sorte":7,"lastUpdate":"20"})");
  Start();
  EXPECT_EQ(Text("Forca"), "20");
  EXPECT_EQ(Text("AddForca"), Price(DefinicoesGerais::GoldForPointUp(20)));
  EXPECT_EQ(Text("AddSorteX10"), Price(DefinicoesGerais::QtdGoldForLevelUpX10(7)));
}

}  // namespace
