/*
 * Records a block in CombateStats, which ControleStatus later spends.
 */
#include "game/dungeon/Defender.h"

#include "game/dungeon/CombateStats.h"
#include "game/sound/GameSounds.h"

void Defender::OnCollision(const engine::Collision&) {
  CombateStats::SetDefendeu(true);
  game_sounds::Play("shield-block");
}
