#pragma once
// What the game asks of the platform's advertising service: one banner at the top of the
// screen. The platform provides one service for the whole run; until another is set, the
// local backend serves (a house banner of the game's own tips).

#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

/// An ad request; the game asks with no options.
struct AdRequest {};

enum class AdSize { Banner };
enum class AdPosition { Top };

/// One banner view made by the service.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
};

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void Initialize(const std::string& applicationId) = 0;
  /// A banner for adUnitId; host is the object the banner lives on (kept across scene loads).
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                                   engine::SceneObject& host) = 0;

  /// The service in use.
  static AdsService& Platform();
  /// Replaces the service in use (tests); null brings the local backend back.
  static void SetPlatform(std::unique_ptr<AdsService> service);
};
