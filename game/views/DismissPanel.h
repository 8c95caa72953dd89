#pragma once
// A panel that the player can close: its close button or the message "Dismiss" (Esc on a
// panel over the screen) hides it, or removes it when it is a copy made for one use.

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class DismissPanel : public engine::Cloneable<DismissPanel> {
 public:
  engine::Ref<engine::Button> closeButton;  ///< in the panel (a copy's own in a copy)
  bool removeOnClose = false;

  void Dismiss();
  void OnCreate() override;
  void RemapRefs(const engine::CloneMap& map) override { closeButton.Remap(map); }
};
