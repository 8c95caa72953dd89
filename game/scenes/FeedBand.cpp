// The information feed band: four lines, newest at the bottom.

#include "game/scenes/SceneKit.h"
#include "game/scenes/Screens.h"

void BuildFeedBand(ScreenContext&, engine::SceneObject& band) {
  kit::Panel(band, "FeedPanel", {8, 4, 524, 62}, kit::kPanelDark);
}
