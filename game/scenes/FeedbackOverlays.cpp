// What the game says as it is played, over every band: gains rising where they were
// earned and the level-up popup. Neither takes the pointer.

#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/session/LevelUpWatch.h"
#include "game/session/Player.h"
#include "game/views/FloatingGains.h"
#include "game/views/LevelUpPopup.h"
#include "game/views/SceneKit.h"

namespace {

void buildLevelUpPopup(ScreenContext& ctx) {
  engine::SceneObject& panel = kit::Panel(ctx.overlays, "LevelUpPopup", {50, 300, 440, 150}, kit::kPanel, 18);
  panel.GetComponent<engine::Image>()->blocksPointer = false;
  engine::SceneObject& edge = kit::Panel(panel, "LevelUpEdge", {0, 0, 440, 8}, kit::kAccent, 4);
  edge.GetComponent<engine::Image>()->blocksPointer = false;
  auto& popup = panel.AddComponent<LevelUpPopup>();
  engine::Text& title = kit::Label(panel, "LevelUpTitle", {16, 20, 408, 48}, "", 32, kit::kAccent);
  title.bold = true;
  title.wrap = false;
  engine::Text& opens = kit::Label(panel, "LevelUpOpens", {20, 72, 400, 64}, "", 19, kit::kText);
  popup.title = &title;
  popup.opens = &opens;
  panel.SetShown(false);
}

}  // namespace

void BuildFeedbackOverlays(ScreenContext& ctx) {
  engine::SceneObject& layer = ctx.overlays.CreateChild("FloatingGains");
  layer.AddComponent<engine::UiRect>().Fill();
  layer.AddComponent<FloatingGains>();
  buildLevelUpPopup(ctx);
  ctx.player.Object().AddComponent<LevelUpWatch>();
}
