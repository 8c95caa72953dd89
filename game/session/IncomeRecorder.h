#pragma once
// Keeps the income history as the game is played: what each minute of play earned (gold,
// and mining and smithing experience) and what each settled time away brought, read from
// the player record's lifetime totals. Saves it with the game's save moments, in a table
// of its own, and shows it on the income plot.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "game/state/IncomeHistory.h"
#include "game/views/IncomePlot.h"

class IncomeRecorder : public engine::Cloneable<IncomeRecorder> {
 public:
  /// The live recorder (the first one created wins).
  static engine::Ref<IncomeRecorder> instance;
  /// How often the plot catches up with the minute being played, in seconds.
  static constexpr float kPlotEvery = 2;

  engine::Ref<IncomePlot> plot;
  /// The session as the recorder needs it, handed over by the scene builder: whether play
  /// has begun (nothing is recorded before), and whether the game may be written now (not
  /// after a deletion). Unset: not playing, and free to write.
  std::function<bool()> playing;
  std::function<bool()> mayStore;

  /// A settlement of time away begins: what was earned so far belongs to play.
  static void AwayBegins();
  /// The settlement of awaySeconds is done: what it gave becomes a time away's entry
  /// (none when no time was counted).
  static void AwayEnds(int64_t awaySeconds);

  const IncomeHistory& History() const { return history_; }
  /// Writes the history to the store's tables (a save moment does it too).
  void Save();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  double NextUpdateDue() const override;
  void OnPause() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override { plot.Remap(map); }

 private:
  struct Gains {
    uint64_t gold = 0, xp = 0;
  };
  /// What the totals grew by since the last sample (nothing on the first one, or when
  /// they fell: a reset or a new game starts them again).
  Gains Sample();
  void ShowPlot();
  bool Playing() const { return playing && playing(); }

  IncomeHistory history_;
  bool sampled_ = false;
  uint64_t lastGold_ = 0;
  double lastXp_ = 0;
  float nextPlot_ = 0;
  bool plotStale_ = false;  // the history changed since the plot last showed it
  engine::UtcTime awayFrom_{};
};
