#pragma once
// A monster's health bar: answers "SetHealthBar" by shrinking towards its left end.

#include "engine/scene/Component.h"

class ControleVidaMob : public engine::Cloneable<ControleVidaMob> {
 public:
  void SetHealthBar(float x);
  void OnCreate() override;
};
