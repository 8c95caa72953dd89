// The banner band at the top of the screen, where the advertising banner shows.

#include "game/scenes/SceneKit.h"
#include "game/scenes/Screens.h"

void BuildBannerBand(ScreenContext&, engine::SceneObject& band) {
  band.AddComponent<engine::Image>().color = kit::kPanelDark;
}
