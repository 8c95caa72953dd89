#pragma once
// The main hand: follows the hero's facing and fires the special attack.

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"

class PlayerAtaques : public engine::Cloneable<PlayerAtaques> {
 public:
  engine::Ref<engine::Animator> weapon;
  engine::ObjectRef hero;  ///< whom the special attack leaves from; unset, the hand's holder
  float somaDistancia = 1.5f;
  engine::Vec2 offset{0.2f, 0};
  float direcaoPlayer = 1;
  /// Turned half a turn about the vertical axis (facing left): the hand is mirrored.
  bool Turned() const { return Object().localScale.x < 0; }

  /// Fires the special attack: a copy of ataque beside the hero, flying its way.
  engine::SceneObject* UsarEspecial(const engine::SceneObject& ataque);

  void RemapRefs(const engine::CloneMap& map) override {
    weapon.Remap(map);
    hero.Remap(map);
  }
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::SceneObject* Hero();
};
