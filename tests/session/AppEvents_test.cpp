// The application's life: pausing and closing save, regaining focus settles the time
// away, a save before the game has started writes nothing, deleting gives a fresh game.

#include <limits>

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "tests/session/SessionFixture.h"

class AppEvents : public SessionFixture {};

TEST_F(AppEvents, RegainingFocusSettlesOnlyAfterTenSeconds) {
  PressStart();
  struct Case {
    double away;
    bool settles;
  } cases[] = {{9, false}, {9.9, false}, {10, true}, {3600, true}};
  for (const Case& c : cases) {
    stats().oQueEstavaMinerando = "B0";
    engine::log::ClearLines();
    world.Send(engine::AppEvent::FocusLost);
    Away(c.away);
    world.Send(engine::AppEvent::FocusGained);
    EXPECT_EQ(stats().oQueEstavaMinerando.empty(), c.settles) << c.away;
    EXPECT_EQ(engine::log::Contains(MessagesTranslator::instance->GetMessage(11)), c.settles) << c.away;
  }
}

TEST_F(AppEvents, PauseAndCloseSave) {
  PressStart();
  stats().gold = 123;
  world.Send(engine::AppEvent::Pause);
  EXPECT_NE(store().GetString("jsonStats").find(R"("gold":123)"), std::string::npos);
  world.Send(engine::AppEvent::Resume);
  stats().gold = 456;
  world.Send(engine::AppEvent::Close);
  EXPECT_NE(store().GetString("jsonStats").find(R"("gold":456)"), std::string::npos);
}

TEST_F(AppEvents, NothingIsWrittenBeforeTheGameHasStarted) {
  store().SetString("jsonStats", R"({"gold":999,"lastUpdate":"20"})");
  store().SetString("ores", R"({"jsonList":["{\"nome\":\"Iron\",\"key\":\"M1\",\"quantidade\":4,\"level\":30}"]})");
  const auto before = store().Entries();
  world.Send(engine::AppEvent::Pause);
  world.Send(engine::AppEvent::Resume);
  world.LoadScene("MainSceneAtualizacao");
  world.Step(1.0 / 60);
  world.Send(engine::AppEvent::Close);
  const auto after = store().Entries();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].key, before[i].key);
    EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
  }
}

TEST_F(AppEvents, SessionSecondsReachTempoOnlineOnce) {
  PressStart();
  world.Advance(20, 10);
  world.Send(engine::AppEvent::Pause);
  EXPECT_EQ(stats().tempoOnline, 20);
  Away(30);
  world.Send(engine::AppEvent::Resume);
  world.Step(0.1);
  EXPECT_EQ(player().tempoTotalSessao, 0);
  world.Advance(5, 10);
  world.Send(engine::AppEvent::Close);
  auto saved = *engine::json::Parse(store().GetString("jsonStats"));
  EXPECT_EQ(saved["tempoOnline"], 25);
}

TEST_F(AppEvents, SecondsPlayedStopAtTheBoundInsteadOfTurningNegative) {
  PressStart();
  stats().tempoOnline = std::numeric_limits<int32_t>::max() - 1;  // only a tampered save holds this
  world.Advance(5, 10);
  world.Send(engine::AppEvent::Pause);
  EXPECT_EQ(stats().tempoOnline, std::numeric_limits<int32_t>::max());
}

TEST_F(AppEvents, EachGameSceneCountsItsOwnSession) {
  world.Advance(40, 10);  // time before the scene, e.g. in the dungeon
  ReloadScene();
  PressStart();
  world.Advance(5, 10);
  world.Send(engine::AppEvent::Pause);
  EXPECT_EQ(stats().tempoOnline, 5);
}

TEST_F(AppEvents, ResetStopsTheRunningAction) {
  PressStart();
  inventario().addItem("Copper", 100, "M0", "Minerio", 0);
  stats().oQueEstavaMinerando = "B0";
  player().Smithing();
  player().ResetPress();
  EXPECT_FALSE(player().smithing);
  EXPECT_EQ(player().currentAction, "");
  EXPECT_EQ(stats().oQueEstavaMinerando, "");
  EXPECT_EQ(stats().resets, 1);
}

TEST_F(AppEvents, DeletingTheSaveGivesAFreshGame) {
  PressStart();
  stats().gold = 5000;
  stats().totalMineriosMinerados = 77;
  stats().quantidadeDeActionSlots = 3;
  inventario().addItem("Copper", 40, "M0", "Minerio", 0);
  world.Send(engine::AppEvent::Pause);
  world.Send(engine::AppEvent::Resume);
  ASSERT_TRUE(store().HasKey("jsonStats"));

  world.FindByPath("Player")->Broadcast("DeleteSave");
  EXPECT_TRUE(store().Entries().empty());
  ReloadScene();  // the old scene's destroy hooks must not write the old game back
  EXPECT_TRUE(store().Entries().empty());
  PressStart();
  EXPECT_EQ(stats().gold, 0u);
  EXPECT_EQ(stats().totalMineriosMinerados, 0u);
  EXPECT_EQ(stats().quantidadeDeActionSlots, 1);
  EXPECT_EQ(inventario().qtdItem("Copper"), 0);
}

// Smithing Bronze Bars from plenty of copper, kept in the inventory.
class FocusWhileSmithing : public AppEvents {
 protected:
  void SetUp() override {
    AppEvents::SetUp();
    PressStart();
    player().AutoSellToogle();  // off: bars are kept, and the restart restores it off
    inventario().addItem("Copper", 100000, "M0", "Minerio", 0);
    stats().offlineTime = 100;        // long absences count in full...
    stats().offlineEfficiency = 100;  // ...at full efficiency, so every credited second shows
    player().Object().Broadcast("Smithing", std::any(std::string("B0")));
    ASSERT_TRUE(player().smithing);
  }
  int64_t bars() { return inventario().qtdItem("Bronze Bar"); }
};

TEST_F(FocusWhileSmithing, OnlyTimeNoFrameSimulatedIsCreditedOnRegainingFocus) {
  struct Case {
    double played;  // seconds of frames while focus was away
    double gap;     // seconds of wall time with no frames at all
    bool settles;
  } cases[] = {{60, 0, false}, {30, 9, false}, {30, 10, true}, {0, 3600, true}, {600, 0, false}};
  for (const Case& c : cases) {
    engine::log::ClearLines();
    world.Send(engine::AppEvent::FocusLost);
    world.Advance(c.played, 10);
    Away(c.gap);
    const int64_t live = bars();
    world.Send(engine::AppEvent::FocusGained);
    const bool settled = engine::log::Contains(MessagesTranslator::instance->GetMessage(11));
    EXPECT_EQ(settled, c.settles) << c.played << " s played, " << c.gap << " s away";
    if (!c.settles) {
      EXPECT_EQ(bars(), live) << c.played << " s played, " << c.gap << " s away";
    }
    // Whatever was settled, the running action is still the stored one.
    EXPECT_EQ(stats().oQueEstavaMinerando, "B0");
  }
}

TEST_F(FocusWhileSmithing, ACreditedGapCountsOnlyTheUnsimulatedSeconds) {
  // An hour of frames and then a 100-second gap: only the 100 seconds are credited.
  world.Send(engine::AppEvent::FocusLost);
  world.Advance(3600, 10);
  Away(100);
  const int64_t live = bars();
  world.Send(engine::AppEvent::FocusGained);
  EXPECT_EQ(stats().tempoTotalOffline, 100);
  EXPECT_GT(bars(), live);
}

TEST_F(FocusWhileSmithing, AfterAFocusSettlementALaterAbsenceIsStillCredited) {
  world.Send(engine::AppEvent::FocusLost);
  Away(60);
  world.Send(engine::AppEvent::FocusGained);
  world.Send(engine::AppEvent::Pause);
  auto saved = *engine::json::Parse(store().GetString("jsonStats"));
  EXPECT_EQ(saved["oQueEstavaMinerando"], "B0");
  world.Send(engine::AppEvent::Resume);

  ReloadScene();  // the game is left (and saved) ...
  Away(7200);     // ... and started again two hours later
  PressStart();
  EXPECT_GT(inventario().qtdItem("Bronze Bar"), 0) << "the two hours away made bars";
}

TEST_F(AppEvents, AfterADeletionEveryFieldIsAtItsStartValue) {
  // A stored game in which every member differs from a new record's value.
  PlayerStats fresh;
  auto played = *engine::json::Parse(engine::json::ToText(fresh));
  for (auto& [member, value] : played.items()) {
    if (value.is_string())
      value = "E3";
    else if (value.is_boolean())
      value = !value.get<bool>();
    else if (value.is_number_integer())
      value = value.get<int64_t>() + 7;
    else
      value = value.get<double>() + 1.5;
  }
  played["whenGotOfflineString"] = "2026-03-01T11:00:00Z";
  played["lastUpdate"] = "20";
  played["language"] = "pt_br";
  store().SetString("jsonStats", played.dump());
  PressStart();
  inventario().addItem("Copper", 40, "M0", "Minerio", 0);
  player().Object().Broadcast("Smithing", std::any(std::string("B0")));
  world.Advance(30, 10);

  world.FindByPath("Player")->Broadcast("DeleteSave");
  EXPECT_FALSE(player().smithing);
  EXPECT_TRUE(player().autoSell);
  EXPECT_EQ(player().tempoTotalSessao, 0);
  EXPECT_EQ(world.Find("CurrentAction")->GetComponent<engine::TextBase>()->text, "");
  EXPECT_EQ(world.Find("CurrentActionText")->GetComponent<engine::TextBase>()->text,
            UiTranslator::translator->GetMessage(LabelIndex::NoActionRunning));
  PressStart();
  world.Send(engine::AppEvent::Pause);

  // What a fresh install stores at its first pause (the language shown stays as it is).
  fresh.autoSell = true;  // the switch starts on
  fresh.lastUpdate = "20";
  fresh.language = "pt_br";
  fresh.SetWhenGotOffline(world.GetClocks().UtcNow());
  const auto expected = *engine::json::Parse(engine::json::ToText(fresh));
  const auto stored = *engine::json::Parse(store().GetString("jsonStats"));
  for (const auto& [member, value] : expected.items()) EXPECT_EQ(stored[member], value) << member;
  for (const char* key : {"ores", "barras", "equipamentos"})
    EXPECT_EQ(store().GetString(key), R"({"jsonList":[]})") << key;
}

TEST_F(AppEvents, TheAutoSellSwitchShowsAndUsesTheRestoredValue) {
  store().SetString("jsonStats", R"({"autoSell":false,"lastUpdate":"20"})");
  PressStart();
  world.Step(0.25);
  EXPECT_FALSE(player().autoSell);
  EXPECT_FALSE(world.Find("AutoSellCheck")->Shown());
  inventario().addItem("Copper", 100, "M0", "Minerio", 0);
  player().Object().Broadcast("Smithing", std::any(std::string("B0")));
  world.Advance(10, 4);
  EXPECT_GT(inventario().qtdItem("Bronze Bar"), 0) << "kept, not sold";
  EXPECT_EQ(stats().gold, 0u);
}

TEST_F(AppEvents, WithNothingStoredTheSwitchAndTheRecordAgreeOnAutoSell) {
  PressStart();
  EXPECT_TRUE(player().autoSell);
  EXPECT_TRUE(stats().autoSell);
}
