#pragma once
// The special attack's projectile: gone 2 seconds after it was fired, or when it hits.

#include "engine/physics/Contact.h"

class EspecialBehaviour : public engine::Cloneable<EspecialBehaviour> {
 public:
  float timeStart = 0;
  float lifetime = 2;

  void OnCreate() override;
  void OnUpdate() override;
  void OnCollision(const engine::Collision&) override;
};
