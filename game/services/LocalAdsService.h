#pragma once
// The local backend of the advertising service: a house banner that shows the game's own
// tips, one after another, across the top of the screen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/services/AdsService.h"

class LocalAdsService : public AdsService {
 public:
  void Initialize(const std::string& applicationId) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                           engine::SceneObject& host) override;
};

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
