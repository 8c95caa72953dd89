#pragma once
// The banner at the top of every scene. Its object is kept across scene loads, so the one
// banner stays up in every scene; each scene leaves the top band free for it. A setting
// (kept in the store's "settings" table, not in the saved game) hides it.

#include <memory>

#include "engine/scene/Component.h"
#include "game/services/AdsService.h"

class BannerAds : public engine::Cloneable<BannerAds> {
 public:
  static constexpr const char* kName = "Banner";
  static constexpr const char* kSettingsTable = "settings";
  static constexpr const char* kShownKey = "bannerShown";

  /// The live banner (the first one created wins; later ones remove their object).
  static engine::Ref<BannerAds> instance;

  std::shared_ptr<BannerView> bannerView;

  /// The player's setting: show the banner or not (stored at once).
  static bool ShownSetting();
  static void SetShownSetting(bool shown);
  /// Applies the setting to the banner.
  void ApplySetting();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};
