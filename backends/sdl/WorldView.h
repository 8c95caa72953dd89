#pragma once
// What the world camera sees: the mapping between world units (y up) and the logical
// screen (540 x 960 pixels, y down).

#include <optional>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {
class World;
class Camera;
class Sprite;
class SceneObject;
}  // namespace engine

namespace engine::sdl {

inline constexpr float kLogicalWidth = 540;
inline constexpr float kLogicalHeight = 960;

/// An orthographic view: the camera's centre sits in the middle of the screen and its
/// half height fills half the screen's height.
struct WorldView {
  Vec2 center;
  float pixelsPerUnit = 96;
  Color background;

  /// A world point (units, y up) on the logical screen (pixels, y down).
  Vec2 ToScreen(Vec2 world) const {
    return {kLogicalWidth / 2 + (world.x - center.x) * pixelsPerUnit,
            kLogicalHeight / 2 - (world.y - center.y) * pixelsPerUnit};
  }
  /// The inverse of ToScreen.
  Vec2 ToWorld(Vec2 screen) const {
    return {center.x + (screen.x - kLogicalWidth / 2) / pixelsPerUnit,
            center.y - (screen.y - kLogicalHeight / 2) / pixelsPerUnit};
  }
};

/// The view of the first enabled camera of a shown object, in tree order; none when no
/// camera is shown (nothing of the world is drawn then).
std::optional<WorldView> MainView(World& world);

/// A sprite as placed on screen: centre, size in pixels (positive), clockwise angle and
/// mirroring (a negative scale mirrors too).
struct SpritePlacement {
  Vec2 center;
  Vec2 size;
  float angleClockwise = 0;
  bool flipX = false;
  bool flipY = false;
};
/// Where view shows sprite.
SpritePlacement PlaceSprite(const Sprite& sprite, const WorldView& view);

/// The shown, enabled sprites in drawing order: by Sprite::order, then tree order.
std::vector<Sprite*> SpritesInDrawOrder(World& world);

/// The object of the topmost sprite under screen point p whose object takes pointer
/// presses; null when none.
SceneObject* SpriteControlAt(World& world, const WorldView& view, Vec2 p);
/// True when screen point p lies on the sprite's shape.
bool SpriteContains(const Sprite& sprite, const WorldView& view, Vec2 p);

}  // namespace engine::sdl
