#include "backends/sdl/WorldView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

namespace engine::sdl {

std::optional<WorldView> MainView(World& world) {
  for (SceneObject* root : world.Roots())
    for (Camera* cam : root->GetComponentsInTree<Camera>(true)) {
      if (!cam->enabled) continue;
      const float half = cam->halfHeight > 1e-6f ? cam->halfHeight : 1e-6f;
      return WorldView{cam->Center(), kLogicalHeight / (2 * half), cam->background};
    }
  return std::nullopt;
}

SpritePlacement PlaceSprite(const Sprite& sprite, const WorldView& view) {
  const SceneObject& o = sprite.Object();
  const Vec2 scale = o.LossyScale();
  SpritePlacement p;
  p.center = view.ToScreen(o.Position());
  p.size = {std::fabs(sprite.size.x * scale.x) * view.pixelsPerUnit,
            std::fabs(sprite.size.y * scale.y) * view.pixelsPerUnit};
  // World angles turn counter-clockwise with y up; on screen that is clockwise negative.
  p.angleClockwise = -o.Rotation();
  p.flipX = sprite.flipX != (scale.x < 0);
  p.flipY = scale.y < 0;
  return p;
}

std::vector<Sprite*> SpritesInDrawOrder(World& world) {
  std::vector<Sprite*> out;
  for (SceneObject* root : world.Roots())
    for (Sprite* s : root->GetComponentsInTree<Sprite>(true))
      if (s->enabled) out.push_back(s);
  std::stable_sort(out.begin(), out.end(), [](Sprite* a, Sprite* b) { return a->order < b->order; });
  return out;
}

bool SpriteContains(const Sprite& sprite, const WorldView& view, Vec2 p) {
  const SpritePlacement at = PlaceSprite(sprite, view);
  if (at.size.x <= 0 || at.size.y <= 0) return false;
  // Into the sprite's own frame: undo the rotation, then scale to -0.5..0.5.
  const float a = -at.angleClockwise * std::numbers::pi_v<float> / 180;
  const Vec2 d = p - at.center;
  const float lx = (d.x * std::cos(a) - d.y * std::sin(a)) / at.size.x;
  const float ly = (d.x * std::sin(a) + d.y * std::cos(a)) / at.size.y;
  if (sprite.shape == SpriteShape::Circle) return lx * lx + ly * ly <= 0.25f;
  return std::fabs(lx) <= 0.5f && std::fabs(ly) <= 0.5f;
}

SceneObject* SpriteControlAt(World& world, const WorldView& view, Vec2 p) {
  auto sprites = SpritesInDrawOrder(world);
  for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
    SceneObject& o = (*it)->Object();
    const bool control = std::any_of(o.Components().begin(), o.Components().end(),
                                     [](auto& c) { return c->enabled && c->ReceivesPointer(); });
    if (control && SpriteContains(**it, view, p)) return &o;
  }
  return nullptr;
}

}  // namespace engine::sdl
