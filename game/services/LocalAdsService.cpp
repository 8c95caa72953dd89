/*
 * Holds the one advertising service of the process and supplies a local one whose banner is a
 * scene object shown and hidden. CreateBanner gets the view from the look, or makes a bare child,
 * and wraps it in a LocalBanner. The banner starts hidden and appears only when LoadAd has been
 * called before Show.
 */
#include "game/services/LocalAdsService.h"

#include "engine/platform/Log.h"

namespace {

std::unique_ptr<AdsService>& platform() {
  static std::unique_ptr<AdsService> service;
  return service;
}

class LocalBanner : public BannerView {
 public:
  explicit LocalBanner(engine::SceneObject& view) : view_(view) { view.SetShown(false); }
  void LoadAd(const AdRequest&) override { loaded_ = true; }
  void Show() override {
    // Show before LoadAd leaves the view hidden, and a later LoadAd does not bring it up; Show has
    // to be called again.
    if (engine::SceneObject* v = view_.Get()) v->SetShown(loaded_);
  }
  void Hide() override {
    if (engine::SceneObject* v = view_.Get()) v->SetShown(false);
  }
  bool Visible() const override {
    engine::SceneObject* v = view_.Get();
    return v && v->Shown();
  }

 private:
  engine::ObjectRef view_;
  bool loaded_ = false;
};

}  // namespace

AdsService& AdsService::Platform() {
  // Made on first use, and again at the next call after SetPlatform was given null.
  if (!platform()) platform() = std::make_unique<LocalAdsService>();
  return *platform();
}

LocalAdsService::Look& LocalAdsService::look_() {
  static Look look;
  return look;
}

void AdsService::SetPlatform(std::unique_ptr<AdsService> service) { platform() = std::move(service); }

void LocalAdsService::Initialize(const std::string& applicationId) {
  engine::log::Debug("ads: house banners for " +
                     (applicationId.empty() ? std::string("(no application)") : applicationId));
}

void LocalAdsService::SetLook(Look look) { look_() = std::move(look); }

std::unique_ptr<BannerView> LocalAdsService::CreateBanner(const std::string& adUnitId, AdSize, AdPosition,
                                                          engine::SceneObject& host) {
  engine::log::Debug("ads: banner " + adUnitId + " at the top");
  // Without a look the banner is an empty place of its name.
  engine::SceneObject& view = look_() ? look_()(host) : host.CreateChild("BannerView");
  return std::make_unique<LocalBanner>(view);
}
