/*
 * Pans the map camera one way, chosen by the name of the object it sits on. A press records where
 * the camera stood, and OnUpdate moves it by speed times the frame's time while clicked or
 * finishing_ is set. On release, the distance covered since the press decides whether finishing_
 * takes over from clicked.
 */
#include "game/map/Direcional.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace {
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
constexpr engine::Color kHeld{1, 0, 0, 1};
constexpr engine::Color kIdle{0, 0, 0, 1};
float dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

engine::Vec2 Direcional::Direction() const {
  // The first match wins and case counts; a name with none of these words gives a zero vector,
  // which moves nothing.
  const std::string& n = Object().Name();
  if (has(n, "Direito")) return {1, 0};
  if (has(n, "Esquerdo")) return {-1, 0};
  if (has(n, "Cima")) return {0, 1};
  if (has(n, "Baixo")) return {0, -1};
  return {};
}

void Direcional::OnStart() {
  if (!mainCamera) mainCamera = GetWorld().Find("Main Camera");
}

void Direcional::Tint(engine::Color c) {
  if (auto* img = Object().GetComponent<engine::Image>()) img->color = c;
}

void Direcional::OnPointerDown(const engine::PointerEvent&) {
  clicked = true;
  finishing_ = false;
  if (engine::SceneObject* cam = mainCamera.Get()) pressedAt_ = cam->localPosition;
  Tint(kHeld);
}

void Direcional::OnPointerUp(const engine::PointerEvent&) {
  // Only movement along this arrow's way counts: with tapCells 1, 0.4 covered leaves a pan to
  // finish, 1.2 does not.
  if (clicked)
    if (engine::SceneObject* cam = mainCamera.Get())
      finishing_ = dot(cam->localPosition - pressedAt_, Direction()) < tapCells;
  clicked = false;
  Tint(kIdle);
}

void Direcional::Stop() {
  clicked = false;
  finishing_ = false;
  Tint(kIdle);
}

// Leaving the tab while holding an arrow lets go of it.
void Direcional::OnHide() {
  if (clicked) OnPointerUp({});
}

void Direcional::OnUpdate() {
  if (!clicked && !finishing_) return;
  engine::SceneObject* cam = mainCamera.Get();
  if (!cam) return;
  float step = GetWorld().GetClocks().DeltaTime() * speed;
  if (finishing_) {
    // The rest of the cell, and no more.
    const float left = tapCells - dot(cam->localPosition - pressedAt_, Direction());
    // The last step shrinks to fit: with 0.05 left, a step of 0.08 becomes 0.05 and the pan ends.
    step = std::min(step, std::max(left, 0.0f));
    if (left <= step) finishing_ = false;
  }
  // Along the camera's own axes (it is not turned on the map).
  cam->localPosition = cam->localPosition + Direction() * step;
}
