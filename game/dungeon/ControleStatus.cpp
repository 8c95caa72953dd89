/*
 * Applies attacks to the hero's shared health. A block noted in CombateStats is spent by the next
 * contact, before that contact is examined, and leaves the object in place.
 */
#include "game/dungeon/ControleStatus.h"

#include "engine/scene/World.h"
#include "game/dungeon/CombateStats.h"
#include "game/sound/GameSounds.h"

void ControleStatus::OnTriggerEnter(const engine::TriggerContact& t) {
  if (CombateStats::GetDefendeu()) {
    CombateStats::SetDefendeu(false);
    return;
  }
  engine::SceneObject* other = t.other.Get();
  if (!other || other->PendingDestroy() || other->Name().find("Ataque") == std::string::npos) return;
  CombateStats::RemoveVida(0.1f);
  game_sounds::Play("hero-hit");
  GetWorld().Destroy(*other);
}
