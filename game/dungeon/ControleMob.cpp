/*
 * Drives a monster by its distance to the hero: near, it chases and throws copies of the attack
 * template; far, it drifts in a random direction that changes on collision. Objects named with
 * "Ataque" that enter its trigger cost it health. RemoveVida passes the new health to its bar by
 * message and, on death, updates the counters in SpawnMobs.
 */
#include "game/dungeon/ControleMob.h"

#include <any>

#include "engine/scene/World.h"
#include "game/dungeon/SpawnMobs.h"
#include "game/rules/Messages.h"
#include "game/sound/GameSounds.h"

void ControleMob::NewDirection() {
  engine::Random& r = GetWorld().GetRandom();
  randomDirectionX = r.Range(-1.0f, 1.0f);
  randomDirectionY = r.Range(-1.0f, 1.0f);
}

void ControleMob::OnStart() {
  player = GetWorld().Find("Player");
  enemy = Object().GetComponentInTree<engine::Animator>();
  rb2d = Object().GetComponent<engine::Rigidbody2D>();
  NewDirection();
}

void ControleMob::OnUpdate() {
  engine::SceneObject* hero = player.Get();
  engine::Rigidbody2D* rb = rb2d.Get();
  if (!hero || !rb) return;
  engine::World& world = GetWorld();
  const engine::Vec2 me = Object().Position();
  const engine::Vec2 target = hero->Position();
  const float d = engine::Distance(target, me);
  if (engine::Animator* a = enemy.Get()) a->SetFloat("speed", 1);
  // Each axis gets full speed in its own sign, so the chase is always diagonal: at moveSpeed 3, a
  // hero to the right and below gives (3, -3).
  if (d < 6) {
    direcaoX = target.x > me.x ? 1.0f : -1.0f;
    direcaoY = target.y > me.y ? 1.0f : -1.0f;
    rb->SetVelocity({moveSpeed * direcaoX, moveSpeed * direcaoY});
    const float now = world.GetClocks().FrameTime();
    if (ultimoAtaque < now && ataque) {
      // Holds the time from which the next throw is allowed, not that of the last: a throw at 10 s
      // with ataquePorSegundo 2 permits another after 12 s.
      ultimoAtaque = now + static_cast<float>(ataquePorSegundo);
      game_sounds::Play("bone-throw");
      engine::SceneObject& shot =
          world.Instantiate(*ataque, nullptr, engine::Vec2{me.x + direcaoX, me.y + direcaoY}, ataque->localRotation);
      if (auto* srb = shot.GetComponent<engine::Rigidbody2D>()) {
        srb->SetVelocity({direcaoX * 10, direcaoY * 2});
        srb->SetAngularVelocity(300);
      }
    }
  } else {
    // The speed is drawn afresh at each update while the direction stays, so the pace varies along
    // one line.
    const float r = world.GetRandom().Range(0.0f, 4.0f);
    rb->SetVelocity({r * randomDirectionX, r * randomDirectionY});
  }
}

void ControleMob::OnCollision(const engine::Collision&) { NewDirection(); }

void ControleMob::OnTriggerEnter(const engine::TriggerContact& t) {
  engine::SceneObject* other = t.other.Get();
  // An attack already used up this frame must not hurt twice.
  if (!other || other->PendingDestroy() || other->Name().find("Ataque") == std::string::npos) return;
  RemoveVida(0.1f);
  GetWorld().Destroy(*other);
}

void ControleMob::RemoveVida(float x) {
  // A monster already on its way out counts once.
  if (Object().PendingDestroy()) return;
  vida = vida - x;
  engine::Broadcast(Object(), msg::SetHealthBar, vida);
  game_sounds::Play(vida <= 0 ? "monster-death" : "monster-hit");
  if (vida <= 0) {
    // The object lingers as pending after this call, which is what the check at the top relies on
    // to keep both counters right.
    GetWorld().Destroy(Object());
    SpawnMobs::RemoverMob();
    ++SpawnMobs::abatidos;
  }
}
