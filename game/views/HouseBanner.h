#pragma once
// The house banner the local advertising service shows: the game's own tips, one after
// another, across the top of the screen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace house_banner {

/// Draws the banner's view ("BannerView", the full width, 50 high) under host and returns it.
engine::SceneObject& Draw(engine::SceneObject& host);

}  // namespace house_banner

/// The tips of the house banner: each shows for a while, then the next, in the player's
/// language (read from the live label table, which every scene brings its own of).
class HouseBannerTips : public engine::Cloneable<HouseBannerTips> {
 public:
  static constexpr float kSecondsPerTip = 8;

  engine::Ref<engine::TextBase> tip;
  int firstLabel = 0;  ///< label-table entry of the first tip
  int count = 0;       ///< how many tips follow it in the table

  /// The tip shown now (an index from 0 to count - 1).
  int Current() const { return current_; }
  void OnStart() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return count > 1 ? shownSince_ + kSecondsPerTip : kNotDue; }
  void RemapRefs(const engine::CloneMap& map) override { tip.Remap(map); }

 private:
  void Write();
  int current_ = 0;
  float shownSince_ = 0;
  std::string language_;
};
