// The first steps of a session as a player meets them: the action bar after a restart in
// the language chosen, what the feed says of time away (only time really credited), and a
// focus lost before the start credited once.

#include <chrono>

#include "engine/platform/Language.h"
#include "engine/platform/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/session/Backups.h"
#include "game/session/SavePanel.h"
#include "game/views/ControlInfField.h"
#include "game/views/SceneKit.h"
#include "tests/session/SessionFixture.h"

namespace {

class FirstHour : public SessionFixture {
 protected:
  void TearDown() override { engine::SetSystemLanguageOverride(""); }
  std::string Text(const char* name) {
    engine::SceneObject* o = world.FindByPath(name);
    auto* t = o ? o->GetComponent<engine::TextBase>() : nullptr;
    return t ? t->text : "(none)";
  }
  std::string Message(int i) { return MessagesTranslator::instance->GetMessage(i); }
  std::string Label(int i) { return UiTranslator::translator->GetMessage(i); }
  std::string Feed() {
    const ControlInfField& f = *ControlInfField::infField.Get();
    return f.evenEvenOlderTexto + "|" + f.evenOlderTexto + "|" + f.oldTexto + "|" + f.texto;
  }
  static bool WarnedOfAFutureLeaving() { return engine::log::Contains("moment of leaving lies in the future"); }
};

TEST_F(FirstHour, AResumedActionKeepsItsCaptionThroughTheRelabelInTheStoredLanguage) {
  // Chosen Portuguese and smelting, on an English device: restarted an hour later.
  engine::SetSystemLanguageOverride("en");
  PressStart();
  stats().SetLanguage("pt_br");
  inventario().addItem("Cobre", 5000, "M0", "Minerio", 0);
  stats().oQueEstavaMinerando = "B0";
  ReloadScene();
  Away(3600);
  PressStart();
  ASSERT_TRUE(player().smithing);
  for (int i = 0; i < 5; ++i) world.Step(0.25);  // the screens start and are re-labelled
  ASSERT_EQ(stats().language, "pt_br");
  EXPECT_EQ(Text("CurrentActionText"), Message(28));
  EXPECT_EQ(Text("CurrentActionText"), "Fabricando:");
  EXPECT_EQ(Text("CurrentAction"), "Barra de Bronze");
  // A switch stops the action: the bar says so in the new language.
  stats().SetLanguage("en");
  world.Step(0.25);
  EXPECT_EQ(Text("CurrentActionText"), Label(LabelIndex::NoActionRunning));
  EXPECT_EQ(Text("CurrentAction"), "");
}

TEST_F(FirstHour, AFreshGameAndAReturnWithNothingCraftedTellNothingOfTimeAway) {
  // A clock moved back between the scene load and the start, on a store with no game.
  engine::log::ClearLines();
  Away(-600);
  PressStart();
  world.Step(0.25);
  EXPECT_EQ(Feed(), "|||") << "a fresh game was away from nothing";
  EXPECT_FALSE(WarnedOfAFutureLeaving()) << "nothing was ever left";
  EXPECT_EQ(stats().tempoTotalOffline, 0);
  // Back from the dungeon (the scene is left and loaded again), nothing was being crafted.
  ReloadScene();
  Away(30);
  PressStart();
  world.Step(0.25);
  EXPECT_EQ(Feed().find(Message(10)), std::string::npos) << Feed();
  EXPECT_EQ(Feed().find(Label(LabelIndex::ClockWentBack)), std::string::npos) << Feed();
  // Focus lost and regained with nothing crafted: nothing credited, nothing said.
  world.Send(engine::AppEvent::FocusLost);
  Away(600);
  world.Send(engine::AppEvent::FocusGained);
  world.Step(0.25);
  EXPECT_EQ(Feed().find(Message(10)), std::string::npos) << Feed();
}

TEST_F(FirstHour, AStoredRecordWithoutALeavingMomentWarnsOfNoClock) {
  store().SetString("jsonStats", R"({"descoberta":50,"lastUpdate":"20"})");  // as a tester sets one up
  engine::log::ClearLines();
  Away(-600);
  PressStart();
  world.Step(0.25);
  EXPECT_EQ(Feed().find(Label(LabelIndex::ClockWentBack)), std::string::npos) << Feed();
  EXPECT_FALSE(WarnedOfAFutureLeaving());
}

TEST_F(FirstHour, AStoredGameWhoseClockWentBackStillSaysSo) {
  PressStart();
  ReloadScene();  // stores the game, left now
  engine::log::ClearLines();
  Away(-600);
  PressStart();
  world.Step(0.25);
  EXPECT_NE(Feed().find(Label(LabelIndex::ClockWentBack)), std::string::npos) << Feed();
  EXPECT_TRUE(WarnedOfAFutureLeaving());
  EXPECT_EQ(stats().tempoTotalOffline, 0) << "no time away counted";
}

TEST_F(FirstHour, AFocusLostBeforeTheStartIsCreditedOnce) {
  PressStart();
  inventario().addItem("Copper", 1'000'000, "M0", "Minerio", 0);
  stats().oQueEstavaMinerando = "B0";
  stats().offlineTime = 100;  // a cap far above the time away
  stats().offlineEfficiency = 90;
  stats().autoSell = false;  // the bars are kept, to be counted
  ReloadScene();
  // Blurred at the title screen, started ten minutes later, focus back twenty minutes after.
  world.Send(engine::AppEvent::FocusLost);
  Away(600);
  PressStart();
  const int64_t afterStart = inventario().qtdItem("Bronze Bar");
  EXPECT_GT(afterStart, 0);
  Away(1200);
  world.Send(engine::AppEvent::FocusGained);
  const int64_t afterFocus = inventario().qtdItem("Bronze Bar");
  // The start credited the ten minutes; the focus credits the twenty since the start.
  EXPECT_NEAR(static_cast<double>(afterFocus - afterStart), 2.0 * static_cast<double>(afterStart),
              0.2 * static_cast<double>(afterStart))
      << afterStart << " then " << afterFocus;
}

}  // namespace

namespace {

TEST_F(FirstHour, TheWelcomeBackCardFitsItsLines) {
  PressStart();
  inventario().addItem("Copper", 5000, "M0", "Minerio", 0);
  stats().oQueEstavaMinerando = "B0";
  stats().autoSell = false;
  ReloadScene();
  Away(3600);
  PressStart();
  world.Step(0.25);
  engine::SceneObject* panel = world.Find("OfflinePanel");
  ASSERT_TRUE(panel && panel->Shown());
  engine::ComputeLayout(world, kit::kScreen);
  const engine::Rect card = world.Find("OfflineCard")->GetComponent<engine::UiRect>()->rect;
  const engine::Rect details = world.Find("WelcomeDetails")->GetComponent<engine::UiRect>()->rect;
  const engine::Rect close = world.Find("OfflineClose")->GetComponent<engine::UiRect>()->rect;
  const engine::Rect away = world.Find("WelcomeAwayText")->GetComponent<engine::UiRect>()->rect;
  // No deposits: the lines sit under the time away (its cap's hint has room), the button
  // under them, no gap of rows.
  EXPECT_LT(card.h, 420) << Text("WelcomeDetails");
  EXPECT_GE(details.y, away.y + away.h);
  EXPECT_LT(details.y - (away.y + away.h), 20);
  EXPECT_GE(close.y, details.y + details.h);
  EXPECT_LT(close.y - (details.y + details.h), 40);
  EXPECT_LE(close.y + close.h, card.y + card.h);
}

TEST_F(FirstHour, BackupsAreListedToTheSecond) {
  PressStart();
  world.Step(0.25);
  player().SaveFunc();  // a stored game to keep a backup of
  Away(9);
  Backups::Take(world);
  engine::SceneObject* when = world.Find("BackupWhen");
  ASSERT_NE(when, nullptr);
  for (engine::SceneObject* top : world.Roots())
    for (SavePanel* panel : top->GetComponentsInTree<SavePanel>()) panel->Refresh();
  const std::string text = when->GetComponent<engine::TextBase>()->text;
  EXPECT_EQ(text, "2026-03-01 12:00:09 UTC");
}

}  // namespace

namespace {

TEST_F(FirstHour, TheSecondDeletionQuestionSaysWhatEachChoiceDoes) {
  PressStart();
  world.Step(0.25);
  player().SaveFunc();
  Backups::Take(world);
  ASSERT_EQ(Backups::List(world).size(), 1u);
  auto click = [&](const char* name) { world.Find(name)->GetComponent<engine::Button>()->Click(); };
  click("DeleteSaveButton");
  click("ConfirmButton");  // yes, delete the game: now the backups
  const std::string question = Text("ConfirmText");
  EXPECT_EQ(question, Label(LabelIndex::DeleteBackupsQuestion) + "\n\n" + Label(LabelIndex::DeleteBackupsCount) + " 1");
  EXPECT_EQ(question.find("(1)"), std::string::npos);
  engine::SceneObject* cancel = world.Find("CancelButton");
  engine::SceneObject* confirm = world.Find("ConfirmButton");
  EXPECT_EQ(cancel->GetComponentInTree<engine::TextBase>()->text, Label(LabelIndex::DeleteKeepBackups));
  EXPECT_EQ(confirm->GetComponentInTree<engine::TextBase>()->text, Label(LabelIndex::DeleteBackupsConfirm));
  click("CancelButton");  // delete the game, keep the backups: what the button said
  world.Step(0.25);
  EXPECT_EQ(Backups::List(world).size(), 1u);
  // The game was deleted and the scene made anew; its panel asks with its own captions.
  EXPECT_EQ(world.Find("CancelButton")->GetComponentInTree<engine::TextBase>()->text, Label(LabelIndex::ConfirmNo));
}

}  // namespace
