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
class WorldWindow;
}  // namespace engine

namespace engine::sdl {

inline constexpr float kLogicalWidth = 540;
inline constexpr float kLogicalHeight = 960;

/// An orthographic view: the camera's centre sits at screenCentre (the middle of the
/// screen, or of a world window) and its half height fills half the height shown.
struct WorldView {
  Vec2 center;
  float pixelsPerUnit = 96;
  Color background;
  Vec2 screenCentre{kLogicalWidth / 2, kLogicalHeight / 2};

  /// A world point (units, y up) on the logical screen (pixels, y down).
  Vec2 ToScreen(Vec2 world) const {
    return {screenCentre.x + (world.x - center.x) * pixelsPerUnit,
            screenCentre.y - (world.y - center.y) * pixelsPerUnit};
  }
  /// The inverse of ToScreen.
  Vec2 ToWorld(Vec2 screen) const {
    return {center.x + (screen.x - screenCentre.x) / pixelsPerUnit,
            center.y - (screen.y - screenCentre.y) / pixelsPerUnit};
  }
};

/// The view of the first enabled camera of a shown object outside every world window,
/// in tree order; none when no such camera is shown (nothing of the world is drawn then).
std::optional<WorldView> MainView(World& world);
/// The view of a world window through its camera, in its box of the last layout pass;
/// none without a camera or a box.
std::optional<WorldView> WindowView(const WorldWindow& window);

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

/// The shown, enabled sprites of the world layer in drawing order (by Sprite::order, then
/// tree order), leaving out those inside world windows.
std::vector<Sprite*> SpritesInDrawOrder(World& world);
/// The same for one world window's subtree.
std::vector<Sprite*> SpritesInDrawOrder(SceneObject& window);

/// The object of the topmost of sprites under screen point p whose object takes pointer
/// presses; null when none.
SceneObject* SpriteControlAt(const std::vector<Sprite*>& sprites, const WorldView& view, Vec2 p);
/// The same among the world layer's sprites.
SceneObject* SpriteControlAt(World& world, const WorldView& view, Vec2 p);
/// True when screen point p lies on the sprite's shape.
bool SpriteContains(const Sprite& sprite, const WorldView& view, Vec2 p);

}  // namespace engine::sdl
