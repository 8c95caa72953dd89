#pragma once
// A control that switches scenes; its own name picks where to: a name holding "Explore"
// goes to the dungeon, else one holding "Main" goes back to the game, else nothing.

#include <string_view>

#include "engine/scene/Component.h"

class SceneLoader : public engine::Cloneable<SceneLoader> {
 public:
  /// The scene a control of this name loads; empty when none.
  static std::string_view TargetFor(std::string_view controlName);

  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const engine::PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const engine::PointerEvent& ev) override;

 private:
  bool pressed_ = false;
};
