#pragma once
// The income plot of the statistics screen: gold and experience earned per minute over the
// last hour of play, one pair of bars a minute, each time away as a bar of its own.

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/state/IncomeHistory.h"

class IncomePlot : public engine::Cloneable<IncomePlot> {
 public:
  /// Minutes of play shown.
  static constexpr size_t kMinutes = 60;
  /// Columns at most: the minutes and the times away among them.
  static constexpr size_t kColumns = 72;
  static constexpr float kBarsHeight = 80;

  /// Builds the plot's parts in a box of w pixels across on its object; height is fixed.
  void Build(float w);
  /// Shows the last hour of history (the bars are placed again only when it changed).
  void Show(const IncomeHistory& history);

  /// What the columns show now, oldest first (for tests).
  struct Column {
    float gold = 0, xp = 0;  ///< heights as fractions of the bars' height
    bool away = false;
    bool operator==(const Column&) const = default;
  };
  const std::vector<Column>& Columns() const { return shown_; }
  /// The line shown while there is nothing to plot (its text follows the label table).
  engine::Text* EmptyLabel() { return empty_.Get(); }

  void RemapRefs(const engine::CloneMap& map) override;

 private:
  struct Bars {
    engine::ObjectRef back, gold, xp;
  };
  std::vector<Bars> bars_;
  engine::Ref<engine::TextBase> scale_;
  engine::Ref<engine::Text> empty_;
  std::vector<Column> shown_;
  std::string scaleText_;
  bool placed_ = false;  // the bars show shown_ and the scale scaleText_
  float width_ = 0;
};
