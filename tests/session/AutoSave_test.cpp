// Autosave every 30 s of play, only after the start; a moment of leaving in the future
// credits no time.

#include "game/session/AutoSave.h"
#include "engine/storage/Json.h"
#include "tests/session/SessionFixture.h"

class AutoSaveTest : public SessionFixture {};

TEST_F(AutoSaveTest, SavesEveryThirtySecondsOfPlayOnceStarted) {
  world.Advance(40, 10);
  EXPECT_FALSE(store().HasKey("jsonStats")) << "nothing is written before the start";
  PressStart();
  stats().gold = 77;
  world.Advance(29, 10);
  EXPECT_FALSE(store().HasKey("jsonStats"));
  world.Advance(1.5, 10);
  EXPECT_NE(store().GetString("jsonStats").find(R"("gold":77)"), std::string::npos);
  stats().gold = 88;
  world.Advance(30, 10);
  EXPECT_NE(store().GetString("jsonStats").find(R"("gold":88)"), std::string::npos);
  // The scene's whole life so far (40 + 30.5 + 30 s), each second counted once.
  EXPECT_EQ(stats().tempoOnline, 100);
}

TEST_F(AutoSaveTest, LeavingMomentInTheFutureCreditsNothingAndCountsAgainAfterwards) {
  // Left while smelting, an hour "from now": the clock was moved back.
  PlayerStats fresh;
  fresh.oQueEstavaMinerando = "B0";
  fresh.SetWhenGotOffline(world.GetClocks().UtcNow() + std::chrono::hours(1));
  store().SetString("jsonStats", engine::json::ToText(fresh));
  store().SetString("ores", R"({"jsonList":["{\"nome\":\"Copper\",\"key\":\"M0\",\"quantidade\":1000,\"level\":1}"]})");
  PressStart();
  EXPECT_EQ(stats().tempoTotalOffline, 0);
  EXPECT_TRUE(stats().clockWentBack);
  EXPECT_NE(world.Find("InfField")->GetComponent<engine::TextBase>()->text.find("clock was set back"),
            std::string::npos)
      << "said in the feed";
  EXPECT_EQ(inventario().barrasList.size(), 0u);
  // Played and left now; an hour later the time away counts as usual.
  world.Send(engine::AppEvent::Close);
  Away(3600);
  engine::World later;
  later.SetStore(engine::OpenMemoryStore());
  for (const auto& e : store().Entries())
    if (const auto* t = std::get_if<std::string>(&e.value)) later.Store().SetString(e.key, *t);
  later.GetClocks().SetManualRealTime(true);
  later.GetClocks().SetUtc(world.GetClocks().UtcNow());
  RegisterGameScenes(later);
  ASSERT_TRUE(later.LoadSceneNow("MainScene"));
  later.Step(0.25);
  engine::SceneObject* start = later.FindByPath("StartButton");
  later.PointerDown(*start);
  later.PointerUp(*start);
  EXPECT_EQ(stats().tempoTotalOffline, 3600);
  EXPECT_FALSE(stats().clockWentBack);
}

TEST_F(AutoSaveTest, TheSecondsPlayedAreReadFromTheClocksAndAskForAWakeOnlyWhileShown) {
  PressStart();
  world.Advance(2, 10);
  engine::Clocks& clocks = world.GetClocks();
  // Nothing shows the time played: the frames may sleep through its seconds.
  EXPECT_EQ(player().NextUpdateDue(), engine::Component::kNotDue);
  const int32_t before = stats().tempoOnline;
  clocks.SetRealTime(clocks.RealTime() + 5);  // five seconds with no frame
  AutoSave::SaveNow(world);
  EXPECT_EQ(stats().tempoOnline, before + 7) << "the seconds of the slept frames are counted at the save";
  // The status panel shows it: the next whole second wakes the frames.
  engine::SceneObject* tab = world.Find("TabHero");
  ASSERT_NE(tab, nullptr);
  world.PointerDown(*tab);
  world.PointerUp(*tab);
  world.Advance(0.5, 10);
  const double due = player().NextUpdateDue();
  EXPECT_GT(due, clocks.FrameTimeExact());
  EXPECT_LE(due, clocks.FrameTimeExact() + 1);
}
