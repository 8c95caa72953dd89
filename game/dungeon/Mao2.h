#pragma once
// The off-hand holder: shown by a button for a short while, on the side the hero faces.

#include "engine/scene/Component.h"

class Mao2 : public engine::Cloneable<Mao2> {
 public:
  float maxTimeEnabled = 1.5f;
  float timeSinceEnabled = 0;
  engine::Vec2 offset{0.5f, 0};
  float direcaoPlayer = 1;

  void OnShow() override;
  void OnStart() override;
  void OnUpdate() override;
};
