#pragma once
// The local backend of the advertising service: a house banner across the top of the
// screen. What it looks like is the views' (the game's own tips): the scene builder hands it
// over.

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/services/AdsService.h"

class LocalAdsService : public AdsService {
 public:
  /// Draws the banner's view under host and returns it.
  using Look = std::function<engine::SceneObject&(engine::SceneObject& host)>;
  /// The look of every banner made from now on.
  static void SetLook(Look look);

  void Initialize(const std::string& applicationId) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                           engine::SceneObject& host) override;

 private:
  static Look& look_();
};
