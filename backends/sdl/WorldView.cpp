/*
 * Turns cameras and sprites into screen placements, and screen points back into the sprite under
 * them. A view comes first, from MainView or WindowView; PlaceSprite maps a sprite through it, and
 * SpriteContains tests against that same placement, so hits agree with what is drawn. The sorted
 * sprite lists serve both ways: drawing runs from front to back of the list, picking from its end.
 */
#include "backends/sdl/WorldView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldWindow.h"

namespace engine::sdl {
namespace {

bool isWindow(const SceneObject& o) { return o.GetComponent<WorldWindow>() != nullptr; }

// The walk starts at the object itself, so a camera or other component sitting on the window
// object counts as inside.
bool insideWindow(const SceneObject& o) {
  for (const SceneObject* a = &o; a; a = a->Parent())
    if (isWindow(*a)) return true;
  return false;
}

// Shown sprites of the subtree in tree order; windows below the top are left to themselves.
void collect(SceneObject& o, bool top, std::vector<Sprite*>& out) {
  // Returning here drops the whole subtree, so children of a hidden or inactive object are not
  // visited.
  if (!o.Shown() || !o.Active()) return;
  if (!top && isWindow(o)) return;
  for (auto& c : o.Components())
    if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->IsAlive() && s->enabled) out.push_back(s);
  for (size_t i = 0; i < o.ChildCount(); ++i) collect(*o.Child(i), false, out);
}

void sortByOrder(std::vector<Sprite*>& v) {
  // The sort must be stable: sprites with equal order keep the tree order in which collect found
  // them.
  std::stable_sort(v.begin(), v.end(), [](Sprite* a, Sprite* b) { return a->order < b->order; });
}

}  // namespace

std::optional<WorldView> MainView(World& world) {
  for (SceneObject* root : world.Roots())
    for (Camera* cam : root->GetComponentsInTree<Camera>(true)) {
      if (!cam->enabled || insideWindow(cam->Object())) continue;
      // The floor keeps a zero or negative half height from dividing by zero or turning the view
      // over. With a half height of 5 the scale is 960 / 10 = 96 pixels per unit.
      const float half = cam->halfHeight > 1e-6f ? cam->halfHeight : 1e-6f;
      return WorldView{cam->Center(), kLogicalHeight / (2 * half), cam->background};
    }
  return std::nullopt;
}

std::optional<WorldView> WindowView(const WorldWindow& window) {
  const Camera* cam = window.camera.Get();
  const auto* box = window.Object().GetComponent<UiRect>();
  if (!cam || !box || box->rect.h <= 0) return std::nullopt;
  const float half = cam->halfHeight > 1e-6f ? cam->halfHeight : 1e-6f;
  const Rect r = box->rect;
  // The scale comes from the box height alone: 300 pixels and a half height of 5 give 30 pixels
  // per unit, and the width just shows more or less of the world.
  return WorldView{cam->Center(), r.h / (2 * half), cam->background, {r.x + r.w / 2, r.y + r.h / 2}};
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
  // A mirrored sprite under a negative x scale is mirrored twice, which cancels out.
  p.flipX = sprite.flipX != (scale.x < 0);
  p.flipY = scale.y < 0;
  return p;
}

std::vector<Sprite*> SpritesInDrawOrder(World& world) {
  std::vector<Sprite*> out;
  for (SceneObject* root : world.Roots()) collect(*root, false, out);
  sortByOrder(out);
  return out;
}

std::vector<Sprite*> SpritesInDrawOrder(SceneObject& window) {
  std::vector<Sprite*> out;
  // collect checks only from the window downwards, so hidden ancestors have to be ruled out here.
  if (window.ShownInHierarchy()) collect(window, true, out);
  sortByOrder(out);
  return out;
}

bool SpriteContains(const Sprite& sprite, const WorldView& view, Vec2 p) {
  const SpritePlacement at = PlaceSprite(sprite, view);
  if (at.size.x <= 0 || at.size.y <= 0) return false;
  // Into the sprite's own frame: undo the rotation, then scale to -0.5..0.5.
  const float a = -at.angleClockwise * std::numbers::pi_v<float> / 180;
  // Take a 100 x 20 sprite turned 90 degrees clockwise and a point 40 pixels below its centre: d
  // is (0, 40), which turns back to lx 0.4 and ly 0, a hit. Flips are ignored because both shapes
  // are symmetric.
  const Vec2 d = p - at.center;
  const float lx = (d.x * std::cos(a) - d.y * std::sin(a)) / at.size.x;
  const float ly = (d.x * std::sin(a) + d.y * std::cos(a)) / at.size.y;
  // 0.25 is the radius 0.5 squared; with unequal sides this tests an ellipse.
  if (sprite.shape == SpriteShape::Circle) return lx * lx + ly * ly <= 0.25f;
  return std::fabs(lx) <= 0.5f && std::fabs(ly) <= 0.5f;
}

SceneObject* SpriteControlAt(const std::vector<Sprite*>& sprites, const WorldView& view, Vec2 p) {
  // Expects drawing order, so the reverse walk meets the topmost sprite first. Sprites whose
  // object has no enabled pointer receiver are passed over and do not block those beneath.
  for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
    SceneObject& o = (*it)->Object();
    const bool control = std::any_of(o.Components().begin(), o.Components().end(),
                                     [](auto& c) { return c->enabled && c->ReceivesPointer(); });
    if (control && SpriteContains(**it, view, p)) return &o;
  }
  return nullptr;
}

SceneObject* SpriteControlAt(World& world, const WorldView& view, Vec2 p) {
  return SpriteControlAt(SpritesInDrawOrder(world), view, p);
}

}  // namespace engine::sdl
