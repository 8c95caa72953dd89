/*
 * Turns pointer positions into presses, drags and releases for UI controls, sprites and lists.
 * Press searches the scene once and keeps the target, the list under it and the world window it
 * fell in; Move, Release and Cancel work from those references, checking each for null, and do
 * nothing unless a press is held. UI and sprite hits are kept apart because a sprite has to be
 * tested through the view it was pressed in.
 */
#include "backends/sdl/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/WorldView.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerDrag.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "engine/ui/WorldWindow.h"

namespace engine::sdl {
namespace {

bool takesPress(const SceneObject& o) {
  return std::any_of(o.Components().begin(), o.Components().end(),
                     [](auto& c) { return c->enabled && c->ReceivesPointer(); });
}

// The clip counts too, so a row scrolled out of its list's visible part is not hit.
bool under(const UiRect& r, Vec2 p) { return r.rect.Contains(p) && r.clip.Contains(p); }

}  // namespace

// The last object hit in tree order decides: a window sets the result and a later control or
// blocking image clears it, so a button over a window gives null, while a window over a button
// gives the window.
WorldWindow* WindowAt(World& world, Vec2 p) {
  WorldWindow* found = nullptr;
  ForEachPlaced(world, [&](SceneObject& o) {
    auto* r = o.GetComponent<UiRect>();
    if (!r || !under(*r, p)) return;
    auto* img = o.GetComponent<Image>();
    auto* window = o.GetComponent<WorldWindow>();
    if (window && window->enabled)
      found = window;  // later in tree order = on top
    else if (takesPress(o) || (img && img->blocksPointer))
      found = nullptr;
  });
  return found;
}

bool UiTakesPoint(World& world, Vec2 p) {
  bool takes = false;
  ForEachPlaced(world, [&](SceneObject& o) {
    auto* r = o.GetComponent<UiRect>();
    if (takes || !r || !under(*r, p)) return;
    auto* img = o.GetComponent<Image>();
    if (takesPress(o) || (img && img->blocksPointer)) takes = true;
  });
  return takes;
}

void PointerInput::Press(Vec2 p) {
  // A second press without a release first ends the old one at its last position, so the armed
  // control still gets its PointerUp.
  if (down_) Release(last_);
  down_ = true;
  dragging_ = false;
  pressAt_ = last_ = p;
  pressedIsSprite_ = false;
  VerticalList* list = ListAt(world_, p);
  list_ = list ? &list->Object() : nullptr;
  window_ = nullptr;
  SceneObject* target = nullptr;
  if (WorldWindow* window = WindowAt(world_, p)) {
    // Inside a world window with no UI over it: its sprites take the press.
    if (auto view = WindowView(*window)) {
      target = SpriteControlAt(SpritesInDrawOrder(window->Object()), *view, p);
      pressedIsSprite_ = target != nullptr;
      // Set even when no sprite was hit, which keeps the press from reaching the main view behind
      // the window.
      window_ = &window->Object();
    }
  } else {
    target = HitTest(world_, p);
  }
  if (!target && !window_ && !UiTakesPoint(world_, p))
    if (auto view = MainView(world_)) {
      target = SpriteControlAt(world_, *view, p);
      pressedIsSprite_ = target != nullptr;
    }
  pressed_ = target;
  if (target) world_.PointerDown(*target, {p, true});
}

void PointerInput::Move(Vec2 p) {
  if (!down_) return;
  SceneObject* listObject = list_.Get();
  // Strictly more than the threshold: pressed at y 100, a move to 108 is still a press and 109
  // starts the scroll.
  if (!dragging_ && listObject && std::fabs(p.y - pressAt_.y) > kDragThreshold) {
    dragging_ = true;
    // A drag is a scroll, not a click: the armed control lets go without acting.
    if (SceneObject* armed = pressed_.Get()) world_.PointerUp(*armed, {p, false});
    pressed_ = nullptr;
    last_ = pressAt_;  // the list follows the pointer from where it was pressed
  }
  if (dragging_ && listObject)
    if (auto* list = listObject->GetComponent<VerticalList>()) list->ScrollBy(last_.y - p.y);
  // Otherwise the move goes to the control that took the press (a stick follows it).
  if (!dragging_)
    if (SceneObject* armed = pressed_.Get()) DeliverPointerDrag(*armed, {p, IsOver(*armed, p)});
  last_ = p;
}

void PointerInput::Release(Vec2 p) {
  if (!down_) return;
  down_ = false;
  dragging_ = false;
  list_ = nullptr;
  SceneObject* armed = pressed_.Get();
  // Cleared before the event goes out, so a handler that asks for the pressed control finds none.
  pressed_ = nullptr;
  if (armed) world_.PointerUp(*armed, {p, IsOver(*armed, p)});
}

void PointerInput::Cancel() {
  if (!down_) return;
  down_ = false;
  dragging_ = false;
  list_ = nullptr;
  SceneObject* armed = pressed_.Get();
  pressed_ = nullptr;
  if (armed) world_.PointerUp(*armed, {last_, false});
}

void PointerInput::Wheel(Vec2 p, float notches) {
  if (VerticalList* list = ListAt(world_, p)) list->ScrollBy(-notches * kWheelStep);
}

// A sprite is tested through the view of its press: the world window's when one was kept, else the
// main camera's.
bool PointerInput::IsOver(SceneObject& o, Vec2 p) const {
  if (!o.ShownInHierarchy()) return false;
  if (pressedIsSprite_) {
    SceneObject* windowObject = window_.Get();
    auto* window = windowObject ? windowObject->GetComponent<WorldWindow>() : nullptr;
    auto view = window ? WindowView(*window) : MainView(world_);
    auto* sprite = o.GetComponent<Sprite>();
    return view && sprite && SpriteContains(*sprite, *view, p);
  }
  auto* r = o.GetComponent<UiRect>();
  return r && under(*r, p);
}

}  // namespace engine::sdl
