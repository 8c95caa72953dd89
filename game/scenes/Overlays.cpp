// Panels that sit over every band: the confirmation panel for destructive actions.

#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/SceneKit.h"

namespace {

void buildConfirmPanel(ScreenContext& ctx) {
  engine::SceneObject& panel = ctx.overlays.CreateChild("ConfirmPanel");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.62f};  // dims and blocks what is under it
  engine::SceneObject& box = kit::Panel(panel, "ConfirmBox", {36, 290, 468, 360}, kit::kPanel, 16);
  ctx.labels.Bind(kit::Label(box, "ConfirmTitle", {20, 16, 428, 40}, "", 28, kit::kAccent), LabelIndex::ConfirmTitle)
      .bold = true;
  engine::Text& text = kit::Label(box, "ConfirmText", {24, 66, 420, 200}, "", 19, kit::kText);
  text.vAlign = engine::VAlign::Top;
  engine::Button& cancel = kit::ButtonWithText(box, "CancelButton", {24, 280, 200, 60}, "", kit::kButton, 24);
  engine::Text& cancelCaption = ctx.labels.Bind(*kit::Caption(cancel), LabelIndex::ConfirmNo);
  engine::Button& confirm = kit::ButtonWithText(box, "ConfirmButton", {244, 280, 200, 60}, "", kit::kAccent, 24);
  engine::Text& confirmCaption = ctx.labels.Bind(*kit::Caption(confirm), LabelIndex::ConfirmYes);
  confirmCaption.color = kit::kBackground;

  auto& c = panel.AddComponent<ConfirmPanel>();
  c.message = &text;
  c.confirmCaption = &confirmCaption;
  c.cancelCaption = &cancelCaption;
  c.confirmButton = confirm.Object();
  c.cancelButton = cancel.Object();
  panel.SetShown(false);
}

}  // namespace

void BuildOverlays(ScreenContext& ctx) { buildConfirmPanel(ctx); }
