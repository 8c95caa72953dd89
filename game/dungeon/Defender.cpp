#include "game/dungeon/Defender.h"

#include "game/dungeon/CombateStats.h"

void Defender::OnCollision(const engine::Collision&) { CombateStats::SetDefendeu(true); }
