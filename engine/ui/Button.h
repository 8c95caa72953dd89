#pragma once
// Buttons and toggles: controls that act when the pointer is released over them.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A button. A press over it arms it; a release still over it calls the release
/// callbacks in the order they were added. Callbacks are not copied with a template:
/// the component that owns the button adds them in its OnCreate.
class Button : public Cloneable<Button> {
 public:
  bool NeedsFrames() const override { return false; }
  bool interactable = true;
  /// The effect a click over it starts (a static name; null: none).
  const char* sound = "click";

  /// Adds a callback run on each click.
  void OnRelease(std::function<void()> callback) { callbacks_.list.push_back(std::move(callback)); }
  /// Forgets every callback.
  void ClearCallbacks() { callbacks_.list.clear(); }
  /// Runs the callbacks as a click would (when interactable).
  void Click();
  /// Armed by a press and not yet released.
  bool Pressed() const { return pressed_; }

  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
  void OnPointerUp(const PointerEvent& ev) override;

 private:
  struct Callbacks {
    std::vector<std::function<void()>> list;
    Callbacks() = default;
    Callbacks(const Callbacks&) {}
    Callbacks& operator=(const Callbacks&) { return *this; }
  };
  Callbacks callbacks_;
  bool pressed_ = false;
};

/// An on/off switch: each click flips isOn and calls the change callbacks with the new value.
class Toggle : public Cloneable<Toggle> {
 public:
  bool NeedsFrames() const override { return false; }
  bool isOn = false;
  bool interactable = true;
  /// The effect a click over it starts (a static name; null: none).
  const char* sound = "click";

  void OnChanged(std::function<void(bool)> callback) { callbacks_.list.push_back(std::move(callback)); }
  /// Sets the value; notify calls the change callbacks when it changed.
  void SetIsOn(bool on, bool notify = true);

  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
  void OnPointerUp(const PointerEvent& ev) override;

 private:
  struct Callbacks {
    std::vector<std::function<void(bool)>> list;
    Callbacks() = default;
    Callbacks(const Callbacks&) {}
    Callbacks& operator=(const Callbacks&) { return *this; }
  };
  Callbacks callbacks_;
  bool pressed_ = false;
};

}  // namespace engine
