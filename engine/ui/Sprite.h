#pragma once
// World drawing: sprites at world positions seen through an orthographic camera.

#include "engine/platform/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class SpriteShape { Box, Circle };

/// A picture (or a coloured shape when there is none) centred on its object's world
/// position, size in world units, scaled and rotated with the object.
class Sprite : public Cloneable<Sprite> {
 public:
  bool NeedsFrames() const override { return false; }
  PictureRef picture;
  Color color{1, 1, 1, 1};
  Vec2 size{1, 1};
  SpriteShape shape = SpriteShape::Box;
  int order = 0;  ///< higher draws later (on top); equal orders keep tree order
  bool flipX = false;
};

/// The world camera: shows the world around its object's position (or the followed
/// object's, plus offset), `halfHeight` world units above and below the centre.
class Camera : public Cloneable<Camera> {
 public:
  float halfHeight = 5;
  ObjectRef follow;
  Vec2 offset;
  Color background{0.1f, 0.1f, 0.12f, 1};
  void RemapRefs(const CloneMap& map) override { follow.Remap(map); }
  /// The world point at the centre of the view.
  Vec2 Center() const {
    if (SceneObject* f = follow.Get()) return f->Position() + offset;
    return Object().Position() + offset;
  }
};

}  // namespace engine
