/*
 * Switches panels by hiding the visible holders under the root before showing the requested one.
 */
#include "game/views/OpenClosePanels.h"

#include <vector>

namespace {
void collectShown(engine::SceneObject& o, std::vector<engine::SceneObject*>& out) {
  // A hidden object ends the descent, so its children keep their own shown flags.
  if (!o.ShownInHierarchy()) return;
  out.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) collectShown(*o.Child(i), out);
}
}  // namespace

void OpenClosePanels::CloseAllToOpenNew(engine::SceneObject& panelToOpen) {
  engine::SceneObject* root = mainParentPanel.Get();
  if (!root) return;
  // Everything is collected before anything changes, so nested holders are hidden too.
  std::vector<engine::SceneObject*> shown;
  collectShown(*root, shown);
  for (engine::SceneObject* o : shown)
    if (o->Name() != "MainParentPanels" && o->Name().find("Holder") != std::string::npos) o->SetShown(false);
  // Comes last because the requested panel may itself be a holder the loop has just hidden.
  panelToOpen.SetShown(true);
}
