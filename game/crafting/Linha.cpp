#include "game/crafting/Linha.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/views/SceneKit.h"

namespace linha {

namespace {
constexpr engine::Color kReady{0.55f, 0.85f, 0.50f, 1};
constexpr engine::Color kShort{0.98f, 0.45f, 0.40f, 1};
// Tints of the row's picture: as drawn when ready, darker when something is short.
constexpr engine::Color kRowReady{1, 1, 1, 1};
constexpr engine::Color kRowShort{0.66f, 0.66f, 0.72f, 1};

// What one line of the row holds at its font (DejaVu Sans averages about 8 pixels a
// character at 16, nearer 9 in a line of digits): a longer status ends in an ellipsis instead of running out of its
// box.
constexpr size_t kStatusChars = 50;

std::string fitted(const std::string& s) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // inside a UTF-8 character
    if (++chars > kStatusChars) {
      std::string cut = s.substr(0, i);
      while (!cut.empty() && cut.back() == ' ') cut.pop_back();
      return cut + "\u2026";
    }
  }
  return s;
}

engine::TextBase* text(engine::SceneObject& row, const char* name) {
  engine::SceneObject* o = row.FindChild(name);
  return o ? o->GetComponent<engine::TextBase>() : nullptr;
}
}  // namespace

void Background(engine::Image& img) {
  img.picture = engine::LoadPicture("Panels/row");
  img.color = kRowReady;
  if (!img.picture) {  // a plain panel when the picture is missing
    img.color = kit::kPanel;
    img.cornerRadius = 10;
  }
}

std::shared_ptr<engine::SceneObject> Template(const std::string& name) {
  auto row = engine::SceneObject::Create(name);
  row->AddComponent<engine::UiRect>().SetRow(0, kHeight);
  Background(row->AddComponent<engine::Image>());
  row->AddComponent<engine::Button>();
  engine::SceneObject& icon = row->CreateChild("Icon");
  icon.AddComponent<engine::UiRect>().SetBox(8, 6, 48, 48);
  auto& img = icon.AddComponent<engine::Image>();
  img.preserveAspect = true;
  img.blocksPointer = false;
  kit::Label(*row, "Name", {66, 4, 330, 28}, "", 21, kit::kText, engine::HAlign::Left).bold = true;
  kit::Label(*row, "Level", {400, 4, 104, 28}, "", 17, kit::kTextDim, engine::HAlign::Right).wrap = false;
  kit::Label(*row, "Materials", {66, 32, 440, 24}, "", 16, kit::kTextDim, engine::HAlign::Left).wrap = false;
  AddRunningMark(*row);
  return row;
}

void AddRunningMark(engine::SceneObject& row) {
  engine::SceneObject& mark = kit::Panel(row, "RunningMark", {0, 8, 5, kHeight - 16}, kit::kAccent, 2);
  mark.GetComponent<engine::Image>()->blocksPointer = false;
  mark.SetShown(false);
}

void SetRunning(engine::SceneObject& row, bool running) {
  if (engine::SceneObject* mark = row.FindChild("RunningMark"))
    if (mark->Shown() != running) mark->SetShown(running);
}

void SetLevel(engine::SceneObject& row, int32_t level) {
  const UiTranslator* t = UiTranslator::translator.Get();
  if (engine::TextBase* l = text(row, "Level"))
    l->text = (t ? t->GetMessage(LabelIndex::Level) : std::string("Level")) + " " + std::to_string(level);
}

void SetMaterials(engine::SceneObject& row, const std::vector<materiais::Material>& list) {
  SetStatus(row, materiais::Summary(list), materiais::AllThere(list));
}

void SetStatus(engine::SceneObject& row, const std::string& status, bool ready) {
  if (engine::TextBase* m = text(row, "Materials")) {
    m->text = fitted(status);
    m->color = ready ? kReady : kShort;
  }
  if (auto* bg = row.GetComponent<engine::Image>(); bg && bg->picture) bg->color = ready ? kRowReady : kRowShort;
  // The name is the row's first text wherever it sits (a refining row keeps it eighth).
  for (engine::TextBase* t : row.GetComponentsInTree<engine::TextBase>()) {
    if (t->Object().Name() == "Materials" || t->Object().Name() == "Level" || t->Object().Name() == "Refinement")
      continue;
    t->color = ready ? kit::kText : kit::kTextDim;
  }
}

}  // namespace linha
