// What the game posts to the feed: level-ups, a stopped action, refused purchases.

#include <gtest/gtest.h>

#include <chrono>

#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/views/ControlInfField.h"
#include "tests/views/MainSceneFixture.h"

namespace {

// Checks that events in the main scene reach the information feed as text. The tests cause them
// through the stats, a broadcast to the player, a button or a change of app focus, and read the
// newest line from the shared ControlInfField. FeedPosts starts the game in SetUp; OfflinePosts
// leaves Start to its test, because the saved data must be in the store first.
class FeedPosts : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    Start();
  }
  std::string Newest() { return ControlInfField::infField->texto; }
  std::string Message(int i) { return MessagesTranslator::instance->GetMessage(i); }
};

TEST_F(FeedPosts, ALevelGainedIsPosted) {
  stats().IncreseExp(600, "mining");
  world.Step(0.02);
  EXPECT_EQ(Newest(), UiTranslator::translator->GetMessage(LabelIndex::FeedMiningLevelUp) + " 3");
  stats().IncreseExp(600, "smithing");
  world.Step(0.02);
  EXPECT_EQ(Newest(), UiTranslator::translator->GetMessage(LabelIndex::FeedSmithingLevelUp) + " 3");
}

TEST_F(FeedPosts, AnActionOutOfMaterialsIsPostedAndShownInTheActionBarUntilAnotherStarts) {
  Find("Player").Broadcast("Smithing", std::string("B0"));  // no copper at all
  // Gives the action time to find no copper and stop by itself.
  world.Advance(8);
  EXPECT_FALSE(Player::instance->smithing);
  EXPECT_EQ(Newest(), Message(20));
  EXPECT_EQ(Text("CurrentActionText"), Message(20));
  PlayerStats::newInventario->addItem("Copper", 1000, "M0", "Minerio", 0);
  Find("Player").Broadcast("Smithing", std::string("B0"));
  world.Step(0.02);
  EXPECT_EQ(Text("CurrentActionText"), Message(28));
}

TEST_F(FeedPosts, ClearingAnActionIsNotAShortage) {
  PlayerStats::newInventario->addItem("Copper", 1000, "M0", "Minerio", 0);
  Find("Player").Broadcast("Smithing", std::string("B0"));
  world.Step(0.02);
  // Copper is in stock, so this stop is a deliberate one and must not post the shortage message.
  Player::instance->ClearCurrentAction();
  world.Step(0.02);
  EXPECT_NE(Newest(), Message(20));
}

TEST_F(FeedPosts, ARefusedPurchaseTellsWhy) {
  Click("AddForca");
  // With no gold at all, the whole price of 100 is missing.
  EXPECT_EQ(Newest(), Message(22) + "100" + Message(23) + "11");
}

class OfflinePosts : public MainSceneFixture {
 protected:
  std::string Message(int i) { return MessagesTranslator::instance->GetMessage(i); }
  // Moves only the UTC clock and steps nothing, so the seconds count as time away and not as play.
  void Away(int seconds) { world.GetClocks().SetUtc(world.GetClocks().UtcNow() + std::chrono::seconds(seconds)); }
};

TEST_F(OfflinePosts, TheCraftingResultIsPostedAfterTheStartAndAfterFocusComesBack) {
  // The stats write the time in their own format, and that string is copied into the saved record
  // below so that loading can read it.
  stats().SetWhenGotOffline(world.GetClocks().UtcNow());
  world.Store().SetString("jsonStats", R"({"oQueEstavaMinerando":"B0","lastUpdate":"20","whenGotOfflineString":")" +
                                           stats().whenGotOfflineString + R"("})");
  // Each ore is a JSON text stored as a string inside the list, hence the escaped quotes.
  world.Store().SetString("ores",
                          R"({"jsonList":["{\"nome\":\"Copper\",\"key\":\"M0\",\"quantidade\":1000,\"level\":1}"]})");
  Away(3600);
  Start();
  const std::string first = ControlInfField::infField->texto;
  // rfind with position 0 tests only the start of the line, leaving the amounts that follow open.
  EXPECT_EQ(first.rfind(Message(8), 0), 0u) << first;
  EXPECT_NE(first.find("Bronze Bar"), std::string::npos) << first;

  // Set again so that the second absence has an action to work out.
  stats().oQueEstavaMinerando = "B0";
  world.Send(engine::AppEvent::FocusLost);
  Away(60);
  world.Send(engine::AppEvent::FocusGained);
  const std::string second = ControlInfField::infField->texto;
  EXPECT_EQ(second.rfind(Message(8), 0), 0u) << second;
  // The first report has moved up one line, which proves the second is a new post and not the old
  // text read twice.
  EXPECT_EQ(ControlInfField::infField->oldTexto, first);
}

}  // namespace
