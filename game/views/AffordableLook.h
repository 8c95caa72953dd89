#pragma once
// Makes the level-up buttons look it when they can buy nothing (no free point, not enough
// gold for one point, or the attribute cap reached): dimmed, as a disabled control is.
// Pressing them still answers (with the refusal in the feed).

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

class AffordableLook : public engine::Cloneable<AffordableLook> {
 public:
  std::vector<engine::ObjectRef> buttons;        ///< level-up buttons (tag: the attribute key)
  engine::Color normal{0.28f, 0.33f, 0.44f, 1};  ///< the buttons' own colour
  engine::Color dimmed{0.19f, 0.21f, 0.27f, 1};

  void OnUpdate() override;
  double NextUpdateDue() const override { return Object().ShownInHierarchy() ? next_ : kNotDue; }
  void RemapRefs(const engine::CloneMap& map) override {
    for (auto& b : buttons) b.Remap(map);
  }

 private:
  float next_ = 0;
};
