/*
 * Keeps the hand on the side the hero faces and launches the special attack. OnStart looks up the
 * weapon's animator, and OnUpdate mirrors the hand when the facing shared through CombateStats
 * changes. UsarEspecial reads that facing again for itself, so a shot doesn't depend on OnUpdate
 * having run first.
 */
#include "game/dungeon/PlayerAtaques.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "game/dungeon/CombateStats.h"
#include "game/sound/GameSounds.h"

void PlayerAtaques::OnStart() {
  if (engine::SceneObject* hand = GetWorld().Find(CombateStats::Get1Mao()))
    weapon = hand->GetComponentInTree<engine::Animator>();
}

void PlayerAtaques::OnUpdate() {
  const float direcao = CombateStats::GetDirecao();
  if (direcao == direcaoPlayer) return;
  direcaoPlayer = direcao;
  engine::SceneObject& self = Object();
  self.localPosition = {offset.x * direcao, 0};
  // Dropping the old sign first makes the result depend on the facing alone.
  const float sx = std::fabs(self.localScale.x);
  self.localScale.x = direcao < 0 ? -sx : sx;
}

engine::SceneObject* PlayerAtaques::Hero() {
  // Falls back from the set hero to the parent, then to the hand itself, so the result is never
  // null.
  if (engine::SceneObject* h = hero.Get()) return h;
  if (engine::SceneObject* holder = Object().Parent()) return holder;
  return &Object();
}

engine::SceneObject* PlayerAtaques::UsarEspecial(const engine::SceneObject& ataque) {
  if (engine::Animator* w = weapon.Get()) w->SetTrigger("Especial");
  game_sounds::Play("sword");
  game_sounds::Play("special");
  const float direcao = CombateStats::GetDirecao();
  const engine::Vec2 at = Hero()->Position();
  // With a facing of -1, a hero at x = 4 and the default distance, the copy starts at 2.5 and
  // moves at -10.
  engine::SceneObject& shot =
      GetWorld().Instantiate(ataque, nullptr, engine::Vec2{at.x + somaDistancia * direcao, at.y}, ataque.localRotation);
  if (auto* rb = shot.GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({direcao * 10, 0});
  if (direcao < 0) shot.localScale.x = -std::fabs(shot.localScale.x);  // the wave faces its way
  return &shot;
}
