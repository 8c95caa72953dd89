// Panels that sit over every band: the confirmation panel for destructive actions.

#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/SceneKit.h"

namespace {

// Builds the panel once and gathers its message, captions and buttons on the ConfirmPanel
// component. No press handler is attached here.
void buildConfirmPanel(ScreenContext& ctx) {
  engine::SceneObject& panel = ctx.overlays.CreateChild("ConfirmPanel");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.62f};  // dims and blocks what is under it
  engine::SceneObject& box = kit::Panel(panel, "ConfirmBox", {36, 290, 468, 360}, kit::kPanel, 16);
  ctx.labels.Bind(kit::Label(box, "ConfirmTitle", {20, 16, 428, 40}, "", 28, kit::kAccent), LabelIndex::ConfirmTitle)
      .bold = true;
  // Starts empty. Aligned to the top, a short message begins right under the title just as a long
  // one does; the box ends at 266, 14 pixels above the buttons.
  engine::Text& text = kit::Label(box, "ConfirmText", {24, 66, 420, 200}, "", 19, kit::kText);
  text.vAlign = engine::VAlign::Top;
  const kit::TextButton cancel =
      ctx.labels.Button(box, "CancelButton", {24, 280, 200, 60}, LabelIndex::ConfirmNo, kit::kButton, 24);
  const kit::TextButton confirm =
      ctx.labels.Button(box, "ConfirmButton", {244, 280, 200, 60}, LabelIndex::ConfirmYes, kit::kAccent, 24);
  confirm.caption.color = kit::kBackground;

  auto& c = panel.AddComponent<ConfirmPanel>();
  c.message = &text;
  c.confirmCaption = &confirm.caption;
  c.cancelCaption = &cancel.caption;
  c.confirmButton = confirm.button.Object();
  c.cancelButton = cancel.button.Object();
  // The shade covers the whole screen and blocks what is under it, so the panel has to start
  // hidden.
  panel.SetShown(false);
}

}  // namespace

void BuildOverlays(ScreenContext& ctx) { buildConfirmPanel(ctx); }
