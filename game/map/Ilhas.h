#pragma once
// An island of the map: it sinks timeToDestroy seconds after it appeared (the base never).

#include "engine/scene/Component.h"

class Ilhas : public engine::Cloneable<Ilhas> {
 public:
  float timeCreated = 0;
  float timeToDestroy = 15;

  void OnCreate() override;
  void OnUpdate() override;
  /// When it sinks; never for the base.
  double NextUpdateDue() const override;
};
