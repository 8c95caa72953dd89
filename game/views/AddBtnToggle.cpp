/*
 * Writes the prices on level-up buttons that already stand in the scene. OnStart looks up the
 * buttons and level texts by name and keeps them in two maps, then calls ResetValues, which works
 * from those maps alone and can be called again later to bring the labels up to date.
 */
#include "game/views/AddBtnToggle.h"

#include "engine/ui/Text.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/views/AttributeButtons.h"

engine::Ref<AddBtnToggle> AddBtnToggle::instance;

void AddBtnToggle::OnCreate() {
  if (!instance) instance = this;
}

void AddBtnToggle::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void AddBtnToggle::OnStart() {
  for (size_t i = 0; i < btns.size(); ++i) btns[i] = attribute_buttons::kSceneNames[i];
  btnsNames = attribute_buttons::ButtonNames();
  // The own subtree is tried before the wider search. A name found nowhere is stored as an empty
  // reference, which ResetValues skips.
  auto find = [this](const std::string& name) -> engine::SceneObject* {
    if (engine::SceneObject* o = Object().FindInTree(name)) return o;
    return attribute_buttons::FindNear(Object(), name);
  };
  for (size_t i = 0; i < btns.size(); ++i) {
    for (const std::string& name : {btnsNames[2 * i], btnsNames[2 * i + 1]}) todosAddBtn[name] = find(name);
    levelTexts[btns[i]] = find(btns[i]);
  }
  ResetValues();
}

void AddBtnToggle::ResetValues() {
  if (!IsStarted()) return;  // its start finds the buttons, then writes them
  for (size_t i = 0; i < btnsNames.size(); ++i) {
    // Two buttons share one level text: button 5 belongs to attribute 5 / 2 = 2, and being odd it
    // is the ten-step one.
    engine::SceneObject* levelObject = levelTexts[btns[i / 2]].Get();
    engine::SceneObject* button = todosAddBtn[btnsNames[i]].Get();
    if (!levelObject || !button) continue;
    const engine::TextBase* level = levelObject->GetComponent<engine::TextBase>();
    engine::Text* price = attribute_buttons::LabelIn(*button);
    if (!level || !price) continue;
    if (const auto shown = attribute_buttons::ShownLevel(*level))
      DefinicoesGerais::UpdateGoldForLevelUp(*price, *shown, i % 2 == 1);
  }
}

void AddBtnToggle::RemapRefs(const engine::CloneMap& map) {
  for (auto& [name, ref] : todosAddBtn) ref.Remap(map);
  for (auto& [name, ref] : levelTexts) ref.Remap(map);
}
