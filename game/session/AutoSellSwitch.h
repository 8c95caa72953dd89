#pragma once
// The auto-sell switch: flips the session's auto-sell and shows its state.

#include "engine/scene/SceneObject.h"

class AutoSellSwitch : public engine::Cloneable<AutoSellSwitch> {
 public:
  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }
};
