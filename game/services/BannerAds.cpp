/*
 * Keeps one advertising banner alive across scene loads and shows or hides it by a stored setting.
 * OnCreate lets the first object claim instance, and OnStart makes the banner and applies the
 * setting. A later change comes through SetShownSetting, which stores the value before
 * ApplySetting reads it back.
 */
#include "game/services/BannerAds.h"

#include "engine/scene/World.h"
#include "game/services/ServicesConfig.h"

engine::Ref<BannerAds> BannerAds::instance;

bool BannerAds::ShownSetting() {
  engine::World* world = engine::World::Current();
  // Only a stored "0" hides the banner; no world or no entry counts as shown.
  return !world || world->Tables().Get(kSettingsTable, kShownKey).value_or("1") != "0";
}

void BannerAds::SetShownSetting(bool shown) {
  if (engine::World* world = engine::World::Current())
    world->Tables().Put(kSettingsTable, kShownKey, shown ? "1" : "0");
  if (BannerAds* banner = instance.Get()) banner->ApplySetting();
}

void BannerAds::OnCreate() {
  if (BannerAds* live = instance.Get(); live && live != this) {
    GetWorld().Destroy(Object());
    return;
  }
  instance = this;
}

void BannerAds::OnStart() {
  // A duplicate turned away in OnCreate must not make a second banner.
  if (instance.Get() != this) return;
  // Kept from here on: the next scene load leaves this object (and the banner) in place.
  GetWorld().KeepAcrossLoads(Object());
  const ServicesConfig& config = ServicesConfig::Get();
  AdsService& ads = AdsService::Platform();
  ads.Initialize(config.adsApplicationId);
  bannerView = ads.CreateBanner(config.bannerUnitId, AdSize::Banner, AdPosition::Top, Object());
  bannerView->LoadAd(AdRequest{});
  ApplySetting();
}

void BannerAds::ApplySetting() {
  if (!bannerView) return;
  if (ShownSetting())
    bannerView->Show();
  else
    bannerView->Hide();
}

void BannerAds::OnDestroy() {
  if (instance.Get() == this) instance = {};
}
