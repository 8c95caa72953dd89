// The header: gold, the mining and smithing levels with their experience, and the
// settings button.

#include "game/scenes/SceneKit.h"
#include "game/scenes/Screens.h"

void BuildHeaderBand(ScreenContext& ctx, engine::SceneObject& band) {
  band.AddComponent<engine::Image>().color = kit::kPanelDark;
  (void)ctx;
  kit::Label(band, "Title", {16, 0, 400, 90}, "Forjaria", 36, kit::kAccent, engine::HAlign::Left).bold = true;
  kit::ButtonWithText(band, "SettingsButton", {470, 20, 54, 50}, "=", kit::kButton, 28);
}
