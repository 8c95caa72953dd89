#pragma once
// Walks the hero with the joystick (a direct displacement each physics step) and faces it.

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Sprite.h"

class MovePlayer : public engine::Cloneable<MovePlayer> {
 public:
  engine::Ref<engine::Animator> animacao;
  engine::Ref<engine::Joystick> joystick;
  float speed = 10;
  float jumpSpeed = 250;
  bool jumpPossible = false;
  engine::Ref<engine::Sprite> spr;
  engine::Ref<engine::Rigidbody2D> rb2d;

  void RemapRefs(const engine::CloneMap& map) override {
    animacao.Remap(map);
    joystick.Remap(map);
    spr.Remap(map);
    rb2d.Remap(map);
  }
  void OnStart() override;
  void OnFixedUpdate() override;
};
