#include "game/map/Direcional.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace {
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
constexpr engine::Color kHeld{1, 0, 0, 1};
constexpr engine::Color kIdle{0, 0, 0, 1};
}  // namespace

engine::Vec2 Direcional::Direction() const {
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
  Tint(kHeld);
}

void Direcional::OnPointerUp(const engine::PointerEvent&) {
  clicked = false;
  Tint(kIdle);
}

// Leaving the tab while holding an arrow lets go of it.
void Direcional::OnHide() {
  if (clicked) OnPointerUp({});
}

void Direcional::OnUpdate() {
  if (!clicked) return;
  engine::SceneObject* cam = mainCamera.Get();
  if (!cam) return;
  const float step = GetWorld().GetClocks().DeltaTime() * speed;
  // Along the camera's own axes (it is not turned on the map).
  cam->localPosition = cam->localPosition + Direction() * step;
}
