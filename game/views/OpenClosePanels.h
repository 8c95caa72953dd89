#pragma once
// The panel switch: hides every panel whose name contains "Holder" under the main panel
// root and shows the one asked for.

#include "engine/scene/SceneObject.h"

class OpenClosePanels : public engine::Cloneable<OpenClosePanels> {
 public:
  /// The root of the panels it manages.
  engine::ObjectRef mainParentPanel;

  void CloseAllToOpenNew(engine::SceneObject& panelToOpen);

  void RemapRefs(const engine::CloneMap& map) override { mainParentPanel.Remap(map); }
};
