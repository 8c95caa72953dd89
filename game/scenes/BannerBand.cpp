// The banner band at the top of the screen. The advertising banner sits over it (its object
// is kept across scene loads, so the same banner shows in every scene); with the banner
// switched off, the band shows the game's name. Also the scene's language choice and the
// games service's leaderboards live here, on objects of their own.

#include "engine/scene/World.h"
#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/services/BannerAds.h"
#include "game/services/LocalAdsService.h"
#include "game/session/GameController.h"
#include "game/views/HouseBanner.h"
#include "game/views/SceneKit.h"

void BuildBannerBand(ScreenContext& ctx, engine::SceneObject& band) {
  band.AddComponent<engine::Image>().color = kit::kPanelDark;
  auto& name = kit::Label(band, "BannerBandTitle", {0, 0, 540, 50}, "", 24, kit::kAccent);
  name.bold = true;
  ctx.labels.Bind(name, LabelIndex::BannerBandTitle);

  // Made after the canvas: its choice of language re-labels everything built here.
  ctx.root.CreateChild("GameController").AddComponent<GameController>();
  // The one banner of the run: made by the first game scene, kept by every later one. The
  // local service draws it as the views do.
  LocalAdsService::SetLook(house_banner::Draw);
  if (!ctx.world.Find(BannerAds::kName)) ctx.root.CreateChild(BannerAds::kName).AddComponent<BannerAds>();
}
