#pragma once
// The hero's health bar: it shrinks towards its left end as health goes.

#include "engine/scene/Component.h"

class ControleVida : public engine::Cloneable<ControleVida> {
 public:
  void OnUpdate() override;
};
