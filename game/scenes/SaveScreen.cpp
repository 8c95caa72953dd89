// The saved game's panel over every band: copy and paste the save as text, and the rolling
// backups with a restore button each. Opened from the settings.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/Translator.h"
#include "game/scenes/Screens.h"
#include "game/session/Backups.h"
#include "game/session/SavePanel.h"
#include "game/views/SceneKit.h"

namespace {

using engine::SceneObject;

// Captions here follow the language through their own translators: the rows repeat.
engine::Text& follows(engine::Text& text, int index) {
  // The translator gets both the text to write and its table index. Every restore button uses the
  // same index, which Labels::Bind could not serve, since it keeps one text per entry.
  auto& t = text.Object().AddComponent<Translator>();
  t.itself = &text;
  t.location = index;
  return text;
}

engine::Button& button(SceneObject& parent, const char* name, engine::Rect box, int index, engine::Color color,
                       float size = 20) {
  const kit::TextButton b = kit::CaptionedButton(parent, name, box, "", color, size);
  follows(b.caption, index);
  return b.button;
}

}  // namespace

void BuildSavePanel(ScreenContext& ctx) {
  SceneObject& shade = ctx.overlays.CreateChild(SavePanel::kName);
  shade.AddComponent<engine::UiRect>().Fill();
  shade.AddComponent<engine::Image>().color = {0, 0, 0, 0.65f};
  auto& panel = shade.AddComponent<SavePanel>();
  // The handlers hold this reference and check it on each press, so a press that comes after the
  // panel is gone does nothing.
  engine::Ref<SavePanel> self(&panel);

  SceneObject& card = kit::Panel(shade, "SaveCard", {20, 70, 500, 820}, kit::kPanel, 16);
  follows(kit::Label(card, "SaveTitle", {20, 14, 460, 40}, "", 28, kit::kAccent), LabelIndex::SaveTitle).bold = true;
  follows(kit::Label(card, "SaveHint", {20, 56, 460, 60}, "", 16, kit::kTextDim), LabelIndex::SaveHint);
  button(card, "SaveExportButton", {20, 124, 224, 52}, LabelIndex::SaveExport, kit::kAccent).OnRelease([self] {
    if (SavePanel* p = self.Get()) p->Export();
  });
  button(card, "SaveImportButton", {256, 124, 224, 52}, LabelIndex::SaveImport, kit::kButton).OnRelease([self] {
    if (SavePanel* p = self.Get()) p->Import();
  });
  panel.status = &kit::Label(card, "SaveStatus", {20, 184, 460, 64}, "", 13, kit::kText);

  follows(kit::Label(card, "BackupsTitle", {20, 252, 460, 32}, "", 22, kit::kText, engine::HAlign::Left),
          LabelIndex::BackupsTitle)
      .bold = true;
  // Shares its place with the first backup row (y 290 against 288), so the line and the rows are
  // alternatives. The rows start hidden and this line does not.
  panel.noBackups =
      follows(kit::Label(card, "BackupsNone", {20, 290, 460, 60}, "", 16, kit::kTextDim), LabelIndex::BackupsNone)
          .Object();
  // All rows are made up front, 56 pixels apart: 288, 344, 400 and so on. An eighth would end at
  // 730, but a ninth would end at 786 and run into the close button at 748, so raising kKeep past
  // 8 needs a new layout.
  for (size_t i = 0; i < Backups::kKeep; ++i) {
    const float y = 288 + 56.0f * static_cast<float>(i);
    SceneObject& row = kit::Panel(card, "Backup" + std::to_string(i + 1), {12, y, 476, 50}, kit::kPanelDark, 10);
    engine::Text& when = kit::Label(row, "BackupWhen", {12, 2, 320, 24}, "", 16, kit::kText, engine::HAlign::Left);
    when.bold = true;
    engine::Text& what = kit::Label(row, "BackupWhat", {12, 25, 330, 22}, "", 13, kit::kTextDim, engine::HAlign::Left);
    // Backups are counted from 1, so row 0 restores number 1. The handler captures n by value, as
    // the loop moves on before any press.
    const int n = static_cast<int>(i) + 1;
    button(row, "BackupRestore", {350, 5, 118, 40}, LabelIndex::RestoreButton, kit::kButton, 17).OnRelease([self, n] {
      if (SavePanel* p = self.Get()) p->Restore(n);
    });
    row.SetShown(false);
    // Pushed in loop order, so rows[0] belongs to backup 1; the list and the numbers given to
    // Restore must stay in step.
    panel.rows.push_back({row, &when, &what});
  }
  button(card, "SavePanelClose", {150, 748, 200, 56}, LabelIndex::SaveClose, kit::kAccent, 22).OnRelease([self] {
    if (SavePanel* p = self.Get()) p->Close();
  });
  shade.SetShown(false);
}
