/*
 * Spawns template copies two units to the left, on a timer, while the count shared by all spawners
 * is below three.
 */
#include "game/dungeon/SpawnMobs.h"

#include "engine/scene/World.h"

void SpawnMobs::OnUpdate() {
  if (quantidadeMobsTela > 2 || !mobs) return;
  const float now = GetWorld().GetClocks().FrameTime();
  if (!(now > timeSinceLastSpawn + timeToSpawn)) return;
  timeSinceLastSpawn = now + timeToSpawn;
  GetWorld().Instantiate(*mobs, nullptr, Object().Position() + engine::Vec2{-2, 0}, mobs->localRotation);
  ++quantidadeMobsTela;
}
