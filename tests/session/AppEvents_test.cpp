// The application's life: pausing and closing save, regaining focus settles the time
// away, a save before the game has started writes nothing, deleting gives a fresh game.

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "game/l10n/MessagesTranslator.h"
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
