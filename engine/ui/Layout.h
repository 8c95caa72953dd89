#pragma once
// The layout pass and pointer hit testing of the UI tree (no drawing here).

#include <functional>

#include "engine/scene/Math.h"

namespace engine {

class World;
class SceneObject;
class VerticalList;

/// Writes UiRect::rect and clip of every shown UI object inside screen (logical pixels),
/// lists laying out their rows. Objects without a UiRect pass their parent's box on.
/// A list row further than half the list's height from what is on screen gets its own
/// box, marked culled, and what it holds keeps the boxes of an earlier pass: the cost
/// follows what is in view, not how long the list is. Walk the result with ForEachPlaced.
void ComputeLayout(World& world, Rect screen);
/// The same with every row of every list laid out (nothing culled): for a reader of the
/// boxes of rows out of view (the driver's tree and presses).
void ComputeWholeLayout(World& world, Rect screen);
/// Calls f on each shown, active object in tree order, skipping what culled rows hold
/// (the rows themselves are visited): exactly the objects the last pass placed.
void ForEachPlaced(World& world, const std::function<void(SceneObject&)>& f);
/// True when the last pass put o where it can be seen: o is shown, lies in no row it
/// culled (what a culled row holds keeps an old box), and its box is at least partly
/// inside what its lists show.
bool InView(const SceneObject& o);
/// The control a press at p goes to: the topmost shown object under p that takes presses
/// or blocks them (an Image), then the nearest of it and its ancestors that takes presses.
/// Null when nothing takes it. Uses the rectangles of the last layout pass.
SceneObject* HitTest(World& world, Vec2 p);
/// The innermost shown scrolling list whose visible box holds p; null when none.
VerticalList* ListAt(World& world, Vec2 p);

}  // namespace engine
