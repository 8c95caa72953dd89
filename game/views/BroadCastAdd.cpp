/*
 * Builds two level-up buttons per attribute and shows or hides them by the gold available. OnStart
 * creates the buttons and writes their first prices; SendGoldQtd merely stores an amount, and the
 * next OnUpdate that sees a change compares it with each price. Those prices are worked out from
 * the level texts at that moment, not read back from the price labels.
 */
#include "game/views/BroadCastAdd.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/views/AttributeButtons.h"

void BroadCastAdd::OnStart() {
  for (size_t i = 0; i < btns.size(); ++i) btns[i] = attribute_buttons::kSceneNames[i];
  btnsNames = attribute_buttons::ButtonNames();
  // The names are filled in even without a template; the button map then has no live objects and
  // OnUpdate skips them.
  if (!buttonTemplate) return;
  for (size_t i = 0; i < btns.size(); ++i) {
    const std::string key = attribute_buttons::Key(btns[i]);
    engine::SceneObject* made[2];
    for (int k = 0; k < 2; ++k) {
      engine::SceneObject& b = GetWorld().Instantiate(*buttonTemplate, &Object());
      b.SetName(btnsNames[2 * i + k]);
      // Both buttons of an attribute carry the same key as tag; only the name tells the single
      // from the ten-step one.
      b.SetTag(key);
      todosAddBtn[b.Name()] = b;
      made[k] = &b;
    }
    engine::SceneObject* levelObject = attribute_buttons::FindNear(Object(), btns[i]);
    levelTexts[btns[i]] = levelObject;
    const engine::TextBase* level = levelObject ? levelObject->GetComponent<engine::TextBase>() : nullptr;
    const auto shown = level ? attribute_buttons::ShownLevel(*level) : std::nullopt;
    // With no readable level the two buttons stay, with their labels as the template has them.
    if (!shown) continue;
    if (engine::Text* t = attribute_buttons::LabelIn(*made[0]))
      DefinicoesGerais::UpdateGoldForLevelUp(*t, *shown, false);
    if (engine::Text* t = attribute_buttons::LabelIn(*made[1]))
      DefinicoesGerais::UpdateGoldForLevelUp(*t, *shown, true);
  }
}

bool BroadCastAdd::Price(const std::string& name, uint64_t& price) {
  // The position in btnsNames leads to the attribute: "AddForcaX10" is at 5, and 5 / 2 = 2 is
  // "Forca". An unknown name gives false and leaves price untouched.
  for (size_t i = 0; i < btnsNames.size(); ++i) {
    if (btnsNames[i] != name) continue;
    engine::SceneObject* levelObject = levelTexts[btns[i / 2]].Get();
    const engine::TextBase* level = levelObject ? levelObject->GetComponent<engine::TextBase>() : nullptr;
    const auto shown = level ? attribute_buttons::ShownLevel(*level) : std::nullopt;
    if (!shown) return false;
    price = name.find("X10") != std::string::npos ? DefinicoesGerais::QtdGoldForLevelUpX10(*shown)
                                                  : DefinicoesGerais::GoldForPointUp(*shown);
    return true;
  }
  return false;
}

void BroadCastAdd::OnUpdate() {
  // Both amounts start at 0, so the buttons keep their initial visibility until a different amount
  // is handed in.
  if (newGold == oldGold) return;  // visibility is judged only when the amount changes
  oldGold = newGold;
  for (const std::string& name : btnsNames) {
    engine::SceneObject* button = todosAddBtn[name].Get();
    uint64_t price = 0;
    // A button whose price cannot be read keeps its present visibility. Gold equal to the price is
    // enough.
    if (button && Price(name, price)) button->SetShown(newGold >= price);
  }
}

void BroadCastAdd::RemapRefs(const engine::CloneMap& map) {
  for (auto& [name, ref] : todosAddBtn) ref.Remap(map);
  for (auto& [name, ref] : levelTexts) ref.Remap(map);
}
