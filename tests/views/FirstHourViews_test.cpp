// The ten-step button's refusal and the feed across a language switch, as a new player
// meets them.

#include <gtest/gtest.h>

#include <string>

#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/views/ControlInfField.h"
#include "tests/views/MainSceneFixture.h"

namespace {

class FirstHourViews : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    Start();
  }
  std::string Message(int i) { return MessagesTranslator::instance->GetMessage(i); }
  std::string Label(int i) { return UiTranslator::translator->GetMessage(i); }
  std::string FeedLabel() { return Text("InfField"); }
};

TEST_F(FirstHourViews, ARefusedTenStatesTheGoldMissingForThePointsNotBought) {
  for (const char* language : {"en", "pt_br"}) {
    SCOPED_TRACE(language);
    stats().language = language;
    stats().descoberta = 1;
    uint64_t four = 0, ten = 0;
    for (int32_t l = 1; l < 5; ++l) four += DefinicoesGerais::GoldForPointUp(l);
    for (int32_t l = 5; l < 11; ++l) ten += DefinicoesGerais::GoldForPointUp(l);
    stats().gold = four + 7;  // four points, and a little over
    Click("AddDescobertaX10");
    EXPECT_EQ(stats().descoberta, 5) << "the same points as a run that stops at the first shortfall";
    EXPECT_EQ(stats().gold, 7u);
    // Six points not bought: their price less the 7 gold held, to reach level 11.
    EXPECT_EQ(ControlInfField::infField->texto,
              Message(22) + DefinicoesGerais::FormatNumber(ten - 7).first + Message(23) + "11");
  }
  // The single button still says the shortfall of its one point.
  Click("AddDescoberta");
  EXPECT_EQ(
      ControlInfField::infField->texto,
      Message(22) + DefinicoesGerais::FormatNumber(DefinicoesGerais::GoldForPointUp(5) - 7).first + Message(23) + "6");
}

TEST_F(FirstHourViews, TheFeedFollowsALanguageSwitchAndKeepsItsLines) {
  stats().IncreseExp(600, "mining");
  world.Step(0.02);
  Click("AddForca");  // refused: no gold
  world.Step(0.02);
  ASSERT_NE(FeedLabel().find(Label(LabelIndex::FeedMiningLevelUp) + " 3"), std::string::npos) << FeedLabel();
  world.Advance(6);  // the lines expire, and stay shown until the next post
  stats().SetLanguage("pt_br");
  world.Step(0.02);
  const std::string shown = FeedLabel();
  EXPECT_NE(shown.find(Label(LabelIndex::FeedMiningLevelUp) + " 3"), std::string::npos) << shown;
  EXPECT_NE(shown.find(Message(22) + "100" + Message(23) + "11"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("You need"), std::string::npos) << shown;
  // Nothing came back from expiry: the next post shows the expired lines as blank.
  ControlInfField::Post("x");
  EXPECT_EQ(FeedLabel(), "\r\n\r\n\r\nx");
}

}  // namespace
