// The information feed band: four lines, newest at the bottom, and what posts to it.

#include "engine/ui/VerticalList.h"
#include "game/scenes/Screens.h"
#include "game/session/FeedReporter.h"
#include "game/views/ControlInfField.h"
#include "game/views/SceneKit.h"

void BuildFeedBand(ScreenContext& /*ctx*/, engine::SceneObject& band) {
  engine::SceneObject& panel = kit::Panel(band, "FeedPanel", {8, 4, 524, 62}, kit::kPanelDark);
  // A list of one row: the feed's lines are clipped to the panel, never drawn past it.
  auto& list = panel.AddComponent<engine::VerticalList>();
  list.scrollable = false;
  list.spacing = 0;
  list.paddingTop = 0;
  list.paddingLeft = list.paddingRight = 12;
  engine::SceneObject& field = panel.CreateChild("InfField");
  field.AddComponent<engine::UiRect>().SetRow(0, 62);
  auto& text = field.AddComponent<engine::Text>();
  text.fontSize = 12;
  text.color = kit::kText;
  text.hAlign = engine::HAlign::Left;
  text.vAlign = engine::VAlign::Top;
  text.wrap = false;
  field.AddComponent<ControlInfField>();

  band.AddComponent<FeedReporter>();
}
