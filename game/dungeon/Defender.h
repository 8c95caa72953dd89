#pragma once
// On the off-hand item: whatever strikes it makes the hero's next hit a blocked one.

#include "engine/physics/Contact.h"

class Defender : public engine::Cloneable<Defender> {
 public:
  void OnCollision(const engine::Collision&) override;
};
