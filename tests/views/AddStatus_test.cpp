// Buying attribute points: the cap, free points before gold, the reply when gold is short.

#include <gtest/gtest.h>

#include "game/l10n/MessagesTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "tests/support/GameFixture.h"

namespace {

// Checks how buying an attribute point answers and what it changes. SumTo brings the sum of points
// to a chosen total, the purchase runs on the fixture's stats, and the reply is compared with text
// built from the same message table. Gold, the attribute and the upouDeLvl flag are then read to
// tell a refusal from a sale.
class AddStatus : public GameFixture {
 protected:
  std::string Message(int i) { return MessagesTranslator::instance->GetMessage(i); }
  // Puts the whole difference into sorte, so forca keeps its 10 and the next reply about it stays
  // predictable.
  void SumTo(int32_t total) { stats().sorte += total - stats().GetPontos(); }
};

TEST_F(AddStatus, TheCapIsAHundredPerResetPlusOne) {
  SumTo(100);
  stats().gold = 1'000'000;
  EXPECT_EQ(stats().AddStatus("forca", false), Message(24));
  EXPECT_EQ(stats().forca, 10);
  EXPECT_EQ(stats().gold, 1'000'000u);
  EXPECT_FALSE(stats().upouDeLvl);
  // One reset lifts the cap from 100 to 200, so the same purchase at a sum of 100 now passes.
  stats().resets = 1;
  EXPECT_EQ(stats().AddStatus("forca", false), Message(21) + "11");
  SumTo(200);
  EXPECT_EQ(stats().AddStatus("forca", false), Message(24));
}

TEST_F(AddStatus, AFreePointIsSpentEvenWhenGoldWouldPay) {
  stats().gold = 1000;
  stats().pontosGastar = 2;
  EXPECT_EQ(stats().AddStatus("destreza", false), Message(21) + "6");
  EXPECT_EQ(stats().gold, 1000u);
  EXPECT_EQ(stats().pontosGastar, 1);
  EXPECT_TRUE(stats().upouDeLvl);
}

TEST_F(AddStatus, ShortGoldSaysHowMuchIsMissingAndForWhichLevel) {
  stats().gold = 60;  // forca 10 costs 100
  const std::string reply = stats().AddStatus("forca", true);
  // Missing gold is 100 - 60 = 40, and 11 is the level the point would have reached.
  EXPECT_EQ(reply, Message(22) + "40" + Message(23) + "11");
  EXPECT_EQ(stats().gold, 60u);
  EXPECT_EQ(stats().forca, 10);
  EXPECT_FALSE(stats().upouDeLvl);
}

TEST_F(AddStatus, GoldPaysThePriceOfTheCurrentLevel) {
  stats().gold = 150;
  EXPECT_EQ(stats().AddStatus("offlineTime", false), Message(21) + "2");
  EXPECT_EQ(stats().gold, 150u - DefinicoesGerais::GoldForPointUp(1));
  EXPECT_EQ(stats().offlineTime, 2);
}

}  // namespace
