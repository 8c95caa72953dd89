/*
 * Finds and keeps the row's name text, at the first frame or earlier if NameText is asked sooner.
 */
#include "game/crafting/SetSmithing.h"

void SetSmithing::OnStart() { FindName(); }

void SetSmithing::FindName() {
  if (engine::SceneObject* o = Object().FindInTree(Object().Name() + "Text"))
    barName = o->GetComponent<engine::TextBase>();
}

engine::TextBase* SetSmithing::NameText() {
  if (!barName) FindName();  // picked before its first frame
  return barName.Get();
}
