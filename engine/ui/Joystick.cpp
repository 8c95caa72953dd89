/*
 * Turns a pointer drag or held keys into a direction of at most unit length and moves the handle
 * to match. The pointer hooks store only a pixel offset from the base's centre, and Current()
 * derives the value on each read, so the handle and the readers agree. Presses rely on the base's
 * rectangle from the last layout pass.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {
Vec2 unitDisc(Vec2 v) {
  const float len = Length(v);
  return len > 1 ? v * (1 / len) : v;
}
}  // namespace

Vec2 Joystick::Centre() const {
  if (const auto* r = Object().GetComponent<UiRect>()) return {r->rect.x + r->rect.w / 2, r->rect.y + r->rect.h / 2};
  return {};
}

Vec2 Joystick::Current() const {
  if (dragging_) {
    const float r = radius > 0 ? radius : 1;
    // Screen y grows downwards, hence the minus: with radius 80, a drag of (0, -40) gives (0,
    // 0.5), and (80, -80) is shortened from (1, 1) to about (0.71, 0.71).
    return unitDisc({drag_.x / r, -drag_.y / r});
  }
  if (!useKeys || !Object().InWorld()) return {};
  const KeyState& k = GetWorld().Keys();
  Vec2 v{static_cast<float>((k.IsDown(Key::Right) || k.IsDown(Key::D)) - (k.IsDown(Key::Left) || k.IsDown(Key::A))),
         static_cast<float>((k.IsDown(Key::Up) || k.IsDown(Key::W)) - (k.IsDown(Key::Down) || k.IsDown(Key::S)))};
  return unitDisc(v);
}

// Scaling to unit length may round to just above 1; the clamp keeps the range exact.
float Joystick::Horizontal() const { return std::clamp(Current().x, -1.0f, 1.0f); }
float Joystick::Vertical() const { return std::clamp(Current().y, -1.0f, 1.0f); }

void Joystick::OnPointerDown(const PointerEvent& ev) {
  dragging_ = true;
  drag_ = ev.position - Centre();
  PlaceHandle();
}

void Joystick::OnPointerDrag(const PointerEvent& ev) {
  if (!dragging_) return;
  drag_ = ev.position - Centre();
  PlaceHandle();
}

void Joystick::OnPointerUp(const PointerEvent&) {
  dragging_ = false;
  drag_ = {};
  PlaceHandle();
}

void Joystick::OnUpdate() {
  if (!dragging_) PlaceHandle();  // the keys move the handle too
}

void Joystick::PlaceHandle() {
  SceneObject* h = handle.Get();
  if (!h) return;
  auto* r = h->GetComponent<UiRect>();
  if (!r) return;
  const Vec2 v = Current();
  const Vec2 size = r->OffsetMax() - r->OffsetMin();
  const Vec2 at{v.x * radius, -v.y * radius};
  r->SetShape({0.5f, 0.5f}, {0.5f, 0.5f}, {at.x - size.x / 2, at.y - size.y / 2},
              {at.x + size.x / 2, at.y + size.y / 2});
}

}  // namespace engine
