#pragma once
// The auto-sell switch: flips the session's auto-sell and shows its state.

#include "engine/scene/SceneObject.h"

class AutoSellSwitch : public engine::Cloneable<AutoSellSwitch> {
 public:
  engine::ObjectRef check;  ///< "AutoSellCheck", shown while auto-sell is on

  void RemapRefs(const engine::CloneMap& map) override { check.Remap(map); }
  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }
};
