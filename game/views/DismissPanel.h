#pragma once
// A panel that the player can close: its close button (a child named closeButton) or the
// message "Dismiss" (Esc on a panel over the screen) hides it, or removes it when it is a
// copy made for one use.

#include <string>

#include "engine/scene/Component.h"

class DismissPanel : public engine::Cloneable<DismissPanel> {
 public:
  std::string closeButton;
  bool removeOnClose = false;

  void Dismiss();
  void OnCreate() override;
};
