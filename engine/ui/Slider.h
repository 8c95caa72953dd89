#pragma once
// A horizontal slider: a press on the track sets the value where it lands, a drag moves
// it, and a filled image shows it.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The value runs from 0 at the left edge of the object's box to 1 at its right edge.
/// Change callbacks run on each move (press and drag); callbacks are not copied with a
/// template, as a Button's.
class Slider : public Cloneable<Slider> {
 public:
  bool NeedsFrames() const override { return false; }
  bool interactable = true;
  /// An object with a Filled Image whose fillAmount shows the value (optional).
  ObjectRef fill;

  float Value() const { return value_; }
  /// Sets the value (clamped to [0, 1]); notify runs the callbacks when it changed.
  void SetValue(float v, bool notify = false);
  void OnChanged(std::function<void(float)> callback) { callbacks_.list.push_back(std::move(callback)); }

  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& ev) override;
  void OnPointerDrag(const PointerEvent& ev) override;
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void RemapRefs(const CloneMap& map) override { fill.Remap(map); }

 private:
  void MoveTo(float x);
  struct Callbacks {
    std::vector<std::function<void(float)>> list;
    Callbacks() = default;
    Callbacks(const Callbacks&) {}
    Callbacks& operator=(const Callbacks&) { return *this; }
  };
  Callbacks callbacks_;
  float value_ = 1;
  bool pressed_ = false;
};

}  // namespace engine
