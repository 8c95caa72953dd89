#include "game/crafting/Linha.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/scenes/SceneKit.h"

namespace linha {

namespace {
constexpr engine::Color kReady{0.55f, 0.85f, 0.50f, 1};
constexpr engine::Color kShort{0.98f, 0.45f, 0.40f, 1};
constexpr engine::Color kRowShort{0.13f, 0.13f, 0.16f, 1};

engine::TextBase* text(engine::SceneObject& row, const char* name) {
  engine::SceneObject* o = row.FindChild(name);
  return o ? o->GetComponent<engine::TextBase>() : nullptr;
}
}  // namespace

std::shared_ptr<engine::SceneObject> Template(const std::string& name) {
  auto row = engine::SceneObject::Create(name);
  row->AddComponent<engine::UiRect>().SetRow(0, kHeight);
  auto& bg = row->AddComponent<engine::Image>();
  bg.color = kit::kPanel;
  bg.cornerRadius = 10;
  row->AddComponent<engine::Button>();
  engine::SceneObject& icon = row->CreateChild("Icon");
  icon.AddComponent<engine::UiRect>().SetBox(8, 6, 48, 48);
  auto& img = icon.AddComponent<engine::Image>();
  img.preserveAspect = true;
  img.blocksPointer = false;
  kit::Label(*row, "Name", {66, 4, 330, 28}, "", 21, kit::kText, engine::HAlign::Left).bold = true;
  kit::Label(*row, "Level", {400, 4, 104, 28}, "", 17, kit::kTextDim, engine::HAlign::Right).wrap = false;
  kit::Label(*row, "Materials", {66, 32, 440, 24}, "", 16, kit::kTextDim, engine::HAlign::Left).wrap = false;
  return row;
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
    m->text = status;
    m->color = ready ? kReady : kShort;
  }
  if (auto* bg = row.GetComponent<engine::Image>()) bg->color = ready ? kit::kPanel : kRowShort;
  // The name is the row's first text wherever it sits (a refining row keeps it eighth).
  for (engine::TextBase* t : row.GetComponentsInTree<engine::TextBase>()) {
    if (t->Object().Name() == "Materials" || t->Object().Name() == "Level" || t->Object().Name() == "Refinement")
      continue;
    t->color = ready ? kit::kText : kit::kTextDim;
  }
}

}  // namespace linha
