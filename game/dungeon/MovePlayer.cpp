/*
 * Moves the hero by the joystick in fixed steps and publishes the facing through CombateStats,
 * where the off-hand holder reads it. OnStart gathers the components, keeping an animator or
 * joystick that was already assigned.
 */
#include "game/dungeon/MovePlayer.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/time/Clocks.h"
#include "game/dungeon/CombateStats.h"

void MovePlayer::OnStart() {
  spr = Object().GetComponent<engine::Sprite>();
  rb2d = Object().GetComponent<engine::Rigidbody2D>();
  if (!animacao) animacao = Object().GetComponentInTree<engine::Animator>();
  if (!joystick)
    for (engine::SceneObject* root : GetWorld().Roots())
      if (auto* j = root->GetComponentInTree<engine::Joystick>()) {
        joystick = j;
        break;
      }
}

void MovePlayer::OnFixedUpdate() {
  engine::Joystick* stick = joystick.Get();
  // Without a joystick both axes read 0 and the hero stands still.
  const float h = stick ? stick->Horizontal() : 0.0f;
  const float v = stick ? stick->Vertical() : 0.0f;
  const float dt = static_cast<float>(engine::kFixedStep);
  engine::SceneObject& self = Object();
  // Its own axes: the hero is never turned, so these are the world's.
  self.localPosition.x += h * speed * dt;
  self.localPosition.y += v * speed * dt;
  // The animation follows sideways motion alone; the absolute value makes left and right count the
  // same.
  if (engine::Animator* a = animacao.Get()) a->SetFloat("Speed", std::fabs(h));
  // At exactly 0 neither branch runs, so the hero keeps facing the way he last moved.
  if (h < 0) {
    CombateStats::SetDirecao(-1);
    if (engine::Sprite* s = spr.Get()) s->flipX = true;
  } else if (h > 0) {
    CombateStats::SetDirecao(1);
    if (engine::Sprite* s = spr.Get()) s->flipX = false;
  }
  if (jumpPossible)
    if (engine::Rigidbody2D* rb = rb2d.Get()) rb->AddForce({0, v * jumpSpeed});
}
