#pragma once
// A monster: wanders until the hero comes near, then chases it and throws attacks.

#include <cstdint>
#include <memory>

#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Animator.h"

class ControleMob : public engine::Cloneable<ControleMob> {
 public:
  engine::ObjectRef player;
  engine::Ref<engine::Animator> enemy;
  engine::Ref<engine::Rigidbody2D> rb2d;
  std::shared_ptr<engine::SceneObject> ataque;  ///< the attack template (its name holds "Ataque")
  int32_t ataquePorSegundo = 2;
  float ultimoAtaque = 0;
  float moveSpeed = 3;
  float direcaoX = 1, direcaoY = 1;
  float randomDirectionX = 0, randomDirectionY = 0;
  float vida = 1;

  /// Damages the monster; at 0 or less it goes and makes room for the next.
  void RemoveVida(float x);

  void RemapRefs(const engine::CloneMap& map) override {
    player.Remap(map);
    enemy.Remap(map);
    rb2d.Remap(map);
  }
  void OnStart() override;
  void OnUpdate() override;
  void OnCollision(const engine::Collision&) override;
  void OnTriggerEnter(const engine::TriggerContact& t) override;

 private:
  void NewDirection();
};
