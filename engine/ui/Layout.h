#pragma once
// The layout pass and pointer hit testing of the UI tree (no drawing here).

#include "engine/scene/Math.h"

namespace engine {

class World;
class SceneObject;
class VerticalList;

/// Writes UiRect::rect and clip of every shown UI object inside screen (logical pixels),
/// lists laying out their rows. Objects without a UiRect pass their parent's box on.
void ComputeLayout(World& world, Rect screen);
/// The control a press at p goes to: the topmost shown object under p that takes presses
/// or blocks them (an Image), then the nearest of it and its ancestors that takes presses.
/// Null when nothing takes it. Uses the rectangles of the last layout pass.
SceneObject* HitTest(World& world, Vec2 p);
/// The innermost shown scrolling list whose visible box holds p; null when none.
VerticalList* ListAt(World& world, Vec2 p);

}  // namespace engine
