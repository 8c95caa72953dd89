#pragma once
// The on-screen stick: drag from its base; arrow keys and WASD drive it too.

#include "engine/scene/SceneObject.h"

namespace engine {

/// On a UI object with a UiRect (the base). A press on the base starts a drag from the
/// base's centre; the stick's values are the drag over `radius` pixels, each in [-1, 1]
/// (the pair kept inside the unit circle), vertical positive upwards; both are 0 again on
/// release. While no drag is held the keys give the values: left/A, right/D, up/W,
/// down/S (a diagonal keeps length 1). `handle`, when set, is moved to show the stick.
class Joystick : public Cloneable<Joystick> {
 public:
  float radius = 80;  ///< logical pixels of drag for a full value
  ObjectRef handle;   ///< a child with a UiRect centred on the base
  bool useKeys = true;

  /// Horizontal value in [-1, 1] (right positive).
  float Horizontal() const;
  /// Vertical value in [-1, 1] (up positive).
  float Vertical() const;
  /// A drag is held.
  bool Dragging() const { return dragging_; }

  void RemapRefs(const CloneMap& map) override { handle.Remap(map); }
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& ev) override;
  void OnPointerDrag(const PointerEvent& ev) override;
  void OnPointerUp(const PointerEvent& ev) override;
  void OnUpdate() override;

 private:
  Vec2 Current() const;
  Vec2 Centre() const;
  void PlaceHandle();
  bool dragging_ = false;
  Vec2 drag_;  // pixels from the centre, y down
};

}  // namespace engine
