// The income history: minutes of play and times away in order, bounded to a day of play,
// and its table read back whole, with unreadable rows left out.

#include "game/state/IncomeHistory.h"

#include <gtest/gtest.h>

#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreTables.h"

namespace {

// Feeds IncomeHistory fixed UTC times and compares its entries, its JSON and the rows it saves.
// Play is gathered into one entry per minute, while a time away is an entry of its own that also
// carries its seconds. Save writes the entries to a table keyed by time, and Load builds a history
// from it again. This helper dereferences the parsed time unchecked, so it is for well-formed
// times only.
engine::UtcTime at(const char* iso) { return *engine::ParseUtc(iso); }

}  // namespace

TEST(IncomeHistory, MinutesGatherTheirGainsAndTimesAwaySitBetween) {
  IncomeHistory h;
  h.AddPlay(at("2026-03-01T12:00:10Z"), 5, 1);
  // Falls in the same minute as the call before, so the two make one entry at 12:00:00 with 5 + 7
  // = 12 gold and 1 + 2 = 3 xp. The time away below keeps its exact second instead.
  h.AddPlay(at("2026-03-01T12:00:59Z"), 7, 2);
  h.AddPlay(at("2026-03-01T12:01:00Z"), 0, 0);  // a minute played with nothing earned
  h.AddAway(at("2026-03-01T12:01:30Z"), 3600, 900, 40);
  h.AddPlay(at("2026-03-01T13:01:31Z"), 1, 0);
  EXPECT_EQ(h.Json(), R"({"minutes":[{"t":"2026-03-01T12:00:00Z","gold":12,"xp":3,"away":false},)"
                      R"({"t":"2026-03-01T12:01:00Z","gold":0,"xp":0,"away":false},)"
                      R"({"t":"2026-03-01T12:01:30Z","gold":900,"xp":40,"away":true,"seconds":3600},)"
                      R"({"t":"2026-03-01T13:01:00Z","gold":1,"xp":0,"away":false}]})");
}

TEST(IncomeHistory, AClockSetBackAddsToTheNewestEntryInsteadOfGoingBackInTime) {
  IncomeHistory h;
  h.AddPlay(at("2026-03-01T12:05:00Z"), 5, 0);
  // An hour before the newest entry: the 3 gold joins the entry of 12:05, giving 8, and no entry
  // for 11:00 appears.
  h.AddPlay(at("2026-03-01T11:00:00Z"), 3, 0);
  ASSERT_EQ(h.Entries().size(), 1u);
  EXPECT_EQ(h.Entries()[0].gold, 8u);
  h.AddAway(at("2026-03-01T12:05:20Z"), 60, 0, 0);
  h.AddPlay(at("2026-03-01T12:05:40Z"), 1, 0);  // same minute as the away began in
  ASSERT_EQ(h.Entries().size(), 3u);
  // The minute starts at 12:05:00, before the time away at 12:05:20, so an entry stamped with it
  // would break the order of time.
  EXPECT_GT(h.Entries()[2].t, h.Entries()[1].t) << "play after a time away comes after it";
}

TEST(IncomeHistory, KeepsADayOfPlayAndDropsWhatFallsOutFromTheTableToo) {
  auto store = engine::OpenMemoryStore();
  auto tables = engine::OpenStoreTables(*store);
  IncomeHistory h;
  const engine::UtcTime start = at("2026-03-01T00:00:00Z");
  h.AddAway(start - std::chrono::hours(1), 10, 1, 1);  // older than everything kept at the end
  // 1500 minutes are 60 more than the 1440 kept, so the entries up to 00:59 fall out and the
  // oldest left is 01:00. The time away at 23:00 the day before goes with them.
  for (int m = 0; m < 1500; ++m) h.AddPlay(start + std::chrono::minutes(m), 1, 1);
  h.Save(*tables);
  EXPECT_EQ(h.Entries().size(), IncomeHistory::kMaxMinutes);
  EXPECT_EQ(h.Entries().front().t, start + std::chrono::minutes(1500 - 1440));
  EXPECT_EQ(tables->Keys(IncomeHistory::kTable).size(), IncomeHistory::kMaxMinutes);

  IncomeHistory back;
  back.Load(*tables);
  EXPECT_EQ(back.Json(), h.Json());
}

TEST(IncomeHistory, UnreadableRowsAreLeftOutAndTheRestReadBack) {
  auto store = engine::OpenMemoryStore();
  auto tables = engine::OpenStoreTables(*store);
  tables->Put(IncomeHistory::kTable, "2026-03-01T12:00:00Z", R"({"gold":4,"xp":2})");
  tables->Put(IncomeHistory::kTable, "2026-03-01T12:01:00Z", R"({"gold":-4,"xp":2})");
  tables->Put(IncomeHistory::kTable, "2026-03-01T12:02:00Z", "not json");
  tables->Put(IncomeHistory::kTable, "yesterday", R"({"gold":4,"xp":2})");
  tables->Put(IncomeHistory::kTable, "2026-03-01T12:03:00Z away", R"({"gold":4,"xp":2})");  // no seconds
  // Nested far deeper than any real row: it has to be turned down like the others, without the
  // reader running out of stack.
  tables->Put(IncomeHistory::kTable, "2026-03-01T12:04:00Z", std::string(100000, '[') + "]");
  // The " away" at the end of the key marks a time away, and with its seconds present the row is
  // read.
  tables->Put(IncomeHistory::kTable, "2026-03-01T12:05:00Z away", R"({"gold":9,"xp":1,"seconds":30})");
  IncomeHistory h;
  h.Load(*tables);
  EXPECT_EQ(h.Json(), R"({"minutes":[{"t":"2026-03-01T12:00:00Z","gold":4,"xp":2,"away":false},)"
                      R"({"t":"2026-03-01T12:05:00Z","gold":9,"xp":1,"away":true,"seconds":30}]})");
}

TEST(IncomeHistory, ClearingEmptiesTheTableAtTheNextSave) {
  auto store = engine::OpenMemoryStore();
  auto tables = engine::OpenStoreTables(*store);
  IncomeHistory h;
  h.AddPlay(at("2026-03-01T12:00:00Z"), 1, 1);
  h.Save(*tables);
  // Clear is given no table, so the row of 12:00 stays there until the next Save takes it out.
  h.Clear();
  h.AddPlay(at("2026-03-01T12:09:00Z"), 2, 2);
  h.Save(*tables);
  EXPECT_EQ(tables->Keys(IncomeHistory::kTable), std::vector<std::string>{"2026-03-01T12:09:00Z"});
}
