/*
 * Turns the growth of the player record's lifetime totals into income entries. During play, an
 * update samples the totals and adds the difference to the history at the current time. AwayBegins
 * and AwayEnds bracket a settlement of time away, so that what it credits gets an entry of its
 * own. All of them move the same sample point, so a gain is counted once.
 */
#include "game/session/IncomeRecorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/storage/StoreTables.h"
#include "game/rules/Messages.h"
#include "game/state/PlayerStats.h"

engine::Ref<IncomeRecorder> IncomeRecorder::instance;

void IncomeRecorder::OnCreate() {
  if (!instance) instance = this;
  engine::Listen(*this, msg::SaveMoment, [this] { Save(); });
  engine::Listen(*this, msg::DeleteSave, [this] {
    history_.Clear();
    // The next sample then only sets a base, so the deleted game's totals are not compared with
    // the new ones.
    sampled_ = false;
    Save();
    ShowPlot();
  });
}

void IncomeRecorder::OnStart() {
  history_.Load(GetWorld().Tables());
  ShowPlot();
}

void IncomeRecorder::OnDestroy() {
  Save();
  // A recorder that is not the registered one leaves the live reference alone.
  if (instance.Get() == this) instance = {};
}

void IncomeRecorder::OnPause() { Save(); }

void IncomeRecorder::Save() {
  // The history follows the stored game: nothing is kept before the game has started.
  if (mayStore && !mayStore()) return;
  history_.Save(GetWorld().Tables());
}

IncomeRecorder::Gains IncomeRecorder::Sample() {
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return {};
  const uint64_t gold = stats->totalGold;
  const double xp = static_cast<double>(stats->totalMiningExp) + static_cast<double>(stats->totalSmithingExp);
  Gains g;
  if (sampled_) {
    // The totals are unsigned: without this test a fall from 500 to 0 would wrap to a huge gain.
    // It counts as 0, the base moves to 0 below, and a later 30 counts as 30.
    if (gold > lastGold_) g.gold = gold - lastGold_;
    if (xp > lastXp_) g.xp = static_cast<uint64_t>(std::llround(xp - lastXp_));
  }
  sampled_ = true;
  lastGold_ = gold;
  lastXp_ = xp;
  return g;
}

double IncomeRecorder::NextUpdateDue() const {
  if (!Playing()) return kNotDue;
  // The next minute of the wall clock gets its entry; the plot has its own time.
  const engine::Clocks& clocks = GetWorld().GetClocks();
  const auto since = clocks.UtcNow().time_since_epoch();
  const double intoMinute = std::chrono::duration<double>(since % std::chrono::minutes(1)).count();
  // 45 seconds into a minute, the wake is due 15 seconds after this frame.
  const double minute = clocks.FrameTimeExact() + (60 - intoMinute);
  return plotStale_ ? std::min<double>(nextPlot_, minute) : minute;
}

void IncomeRecorder::OnUpdate() {
  if (!Playing()) return;
  const Gains g = Sample();
  // Every minute played gets its entry, earning or not.
  const auto& entries = history_.Entries();
  // Taken before AddPlay, so that the test after it sees a new entry even when the minute earned
  // nothing.
  const size_t count = entries.size();
  const engine::UtcTime newest = entries.empty() ? engine::UtcTime{} : entries.back().t;
  history_.AddPlay(GetWorld().GetClocks().UtcNow(), g.gold, g.xp);
  if (g.gold > 0 || g.xp > 0 || entries.size() != count || entries.back().t != newest) plotStale_ = true;
  const float now = GetWorld().GetClocks().FrameTime();
  if (now >= nextPlot_) {
    nextPlot_ = now + kPlotEvery;
    // Nothing new: the plot stays as it is, and a quiet window may sleep past its time.
    if (plotStale_) ShowPlot();
  }
}

void IncomeRecorder::AwayBegins() {
  IncomeRecorder* self = instance.Get();
  if (!self) return;
  // Sampled even when not playing: the base must stand right before the settlement for AwayEnds to
  // measure it alone.
  const Gains g = self->Sample();
  if (self->Playing()) self->history_.AddPlay(self->GetWorld().GetClocks().UtcNow(), g.gold, g.xp);
  if (const PlayerStats* stats = PlayerStats::stats.Get()) self->awayFrom_ = stats->GetWhengotOffline();
}

void IncomeRecorder::AwayEnds(int64_t awaySeconds) {
  IncomeRecorder* self = instance.Get();
  if (!self) return;
  // Comes before the early return, so the base moves past the settlement even when no time was
  // counted.
  const Gains g = self->Sample();
  if (awaySeconds <= 0) return;
  self->history_.AddAway(self->awayFrom_, awaySeconds, g.gold, g.xp);
  self->ShowPlot();
}

void IncomeRecorder::ShowPlot() {
  plotStale_ = false;
  if (IncomePlot* p = plot.Get()) p->Show(history_);
}
