#pragma once
// A background layer: follows the camera fully in height and partly sideways.

#include "engine/scene/SceneObject.h"

class Parallax : public engine::Cloneable<Parallax> {
 public:
  engine::ObjectRef parentPosition;
  engine::Vec2 posIncial{7.2f, 3.5f};
  float parallaxEffect = 0.9f;

  void RemapRefs(const engine::CloneMap& map) override { parentPosition.Remap(map); }
  void OnUpdate() override;
};
