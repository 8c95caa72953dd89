#pragma once
// On the camera: it keeps the hero in the middle of the view.

#include "engine/scene/SceneObject.h"

class FollowPlayer : public engine::Cloneable<FollowPlayer> {
 public:
  engine::ObjectRef player;
  engine::Vec2 offset{0, 0};  // depth (-10) has no meaning on a flat screen

  void RemapRefs(const engine::CloneMap& map) override { player.Remap(map); }
  void OnStart() override;
  void OnUpdate() override;
};
