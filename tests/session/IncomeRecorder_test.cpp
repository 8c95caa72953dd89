// The income history as the game is played: one entry a minute of play from the start,
// gains of the minute they were earned in, a settled time away as an entry of its own,
// kept across a restart, and forgotten with a deleted game.

#include "game/session/IncomeRecorder.h"

#include "game/views/IncomePlot.h"
#include "tests/session/SessionFixture.h"

class IncomeRecorderTest : public SessionFixture {
 protected:
  const IncomeHistory& history() { return IncomeRecorder::instance->History(); }
};

TEST_F(IncomeRecorderTest, NothingIsRecordedBeforeTheStartThenEachMinuteOfPlayGetsItsEntry) {
  world.Advance(120, 10);
  EXPECT_TRUE(history().Empty());
  PressStart();
  world.Advance(30, 10);
  stats().SetGold(40);
  stats().IncreseExp(6, "mining");
  world.Advance(60, 10);  // into the next minute
  stats().SetGold(2);
  world.Advance(1, 10);
  std::vector<IncomeHistory::Entry> e;
  for (const auto& entry : history().Entries())
    if (!entry.away) e.push_back(entry);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(engine::FormatUtc(e[0].t), "2026-03-01T12:02:00Z");
  EXPECT_EQ(e[0].gold, 40u);
  EXPECT_EQ(e[0].xp, 6u);
  EXPECT_EQ(e[1].gold, 2u);
  // What was restored at the start is not income of this session.
  EXPECT_EQ(stats().totalGold, 42u);
}

TEST_F(IncomeRecorderTest, TimeAwayIsItsOwnEntryAndTheHistorySurvivesARestart) {
  PressStart();
  stats().SetGold(10);
  world.Advance(2, 10);
  ReloadScene();
  Away(3600);
  PressStart();
  world.Advance(1, 10);
  const auto& e = history().Entries();
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e[0].gold, 10u) << "the first session's minute came back from the table";
  bool sawAway = false;
  for (const auto& entry : e) {
    if (!entry.away) continue;
    sawAway = true;
    EXPECT_GT(entry.seconds, 0);
    EXPECT_LT(entry.t, e.back().t);
  }
  EXPECT_TRUE(sawAway);
  EXPECT_FALSE(e.back().away) << "play goes on after the time away";
}

TEST_F(IncomeRecorderTest, ADeletedGameForgetsItsIncomeAndThePlotShowsWhatIsKept) {
  PressStart();
  stats().SetGold(500);
  world.Advance(3, 10);
  auto* plot = world.Find("IncomePlot")->GetComponent<IncomePlot>();
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(plot->Columns().size(), 1u);
  EXPECT_FLOAT_EQ(plot->Columns()[0].gold, 1.0f);
  world.Find("Player")->Broadcast("DeleteSave");
  EXPECT_TRUE(history().Empty());
  EXPECT_TRUE(plot->Columns().empty());
  EXPECT_TRUE(world.Tables().Keys(IncomeHistory::kTable).empty());
}

TEST_F(IncomeRecorderTest, ThePlotWakesAQuietGameOnlyForTheNextMinuteAndAChangeCatchesUp) {
  PressStart();
  world.Advance(5, 10);
  const IncomeRecorder& recorder = *IncomeRecorder::instance.Get();
  auto* plot = world.Find("IncomePlot")->GetComponent<IncomePlot>();
  ASSERT_NE(plot, nullptr);
  const double now = world.GetClocks().FrameTimeExact();
  // Nothing earned: no plot to catch up every 2 s, only the minute's entry to come.
  EXPECT_GT(recorder.NextUpdateDue(), now + IncomeRecorder::kPlotEvery);
  EXPECT_LE(recorder.NextUpdateDue(), now + 60);
  stats().SetGold(70);
  world.Advance(0.1, 10);
  EXPECT_LE(recorder.NextUpdateDue(), now + IncomeRecorder::kPlotEvery + 0.2) << "the gain is still to be shown";
  world.Advance(IncomeRecorder::kPlotEvery + 0.1, 10);
  ASSERT_FALSE(plot->Columns().empty());
  EXPECT_FLOAT_EQ(plot->Columns().back().gold, 1.0f);
  EXPECT_GT(recorder.NextUpdateDue(), world.GetClocks().FrameTimeExact() + IncomeRecorder::kPlotEvery);
}

TEST_F(IncomeRecorderTest, ADeletedGameLeavesNoIncomeForTheSceneThatFollows) {
  PressStart();
  stats().SetGold(500);
  world.Advance(3, 10);
  world.Send(engine::AppEvent::Pause);  // the history is stored
  world.Send(engine::AppEvent::Resume);
  ASSERT_FALSE(world.Tables().Keys(IncomeHistory::kTable).empty());
  world.Find("Player")->Broadcast("DeleteSave");
  ReloadScene();  // as the deletion does
  EXPECT_TRUE(world.Tables().Keys(IncomeHistory::kTable).empty());
  EXPECT_TRUE(history().Empty());
}
