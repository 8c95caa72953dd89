#pragma once
// Pointer routing: presses go to the topmost shown control under the pointer, releases to
// the control that was pressed; a vertical drag inside a list scrolls it instead.

#include "engine/scene/SceneObject.h"

namespace engine {
class World;
class VerticalList;
class WorldWindow;
}  // namespace engine

namespace engine::sdl {

/// How far (logical pixels) the pointer must move up or down inside a list before the
/// press becomes a scroll.
inline constexpr float kDragThreshold = 8;
/// Pixels a list moves per wheel notch.
inline constexpr float kWheelStep = 48;

/// Turns pointer moves into the world's pointer events. Positions are logical pixels;
/// the layout pass must have run (the rectangles of the last drawn frame are used).
class PointerInput {
 public:
  explicit PointerInput(World& world) : world_(world) {}
  /// A press at p: the UI control under it gets OnPointerDown; when no UI is there, the
  /// topmost sprite control under it does (the world seen through the main camera, or
  /// through the world window under p).
  void Press(Vec2 p);
  /// The pointer moved to p (button held or not). While held, the pressed control gets
  /// OnPointerDrag, unless the move scrolls a list.
  void Move(Vec2 p);
  /// The release: the pressed control gets OnPointerUp, `over` telling whether p is
  /// still on it.
  void Release(Vec2 p);
  /// Wheel turned by notches (positive: away from the user, which shows earlier rows).
  void Wheel(Vec2 p, float notches);
  /// The press is abandoned (focus lost): the pressed control is released, not over.
  void Cancel();
  /// The control armed by the current press, if any.
  SceneObject* Pressed() const { return pressed_.Get(); }

 private:
  bool IsOver(SceneObject& o, Vec2 p) const;

  World& world_;
  ObjectRef pressed_;
  bool pressedIsSprite_ = false;
  bool down_ = false;
  bool dragging_ = false;
  ObjectRef list_;    // the list under the press, when there is one
  ObjectRef window_;  // the world window the press fell in, when it did
  Vec2 pressAt_;
  Vec2 last_;
};

/// The world window under p when no UI object above it takes or blocks presses there.
WorldWindow* WindowAt(World& world, Vec2 p);

/// True when some shown UI object under p takes or blocks presses (a panel's image):
/// the world beneath gets no press then.
bool UiTakesPoint(World& world, Vec2 p);

}  // namespace engine::sdl
