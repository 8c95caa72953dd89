#pragma once
// On the hero's hit area: attacks that enter it take health, unless the shield blocked.

#include "engine/physics/Contact.h"

class ControleStatus : public engine::Cloneable<ControleStatus> {
 public:
  void OnTriggerEnter(const engine::TriggerContact& t) override;
};
