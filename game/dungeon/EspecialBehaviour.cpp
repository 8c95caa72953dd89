/*
 * Stamps the creation time, then removes the object once lifetime has passed or at its first
 * collision, whichever comes first.
 */
#include "game/dungeon/EspecialBehaviour.h"

#include "engine/scene/World.h"

void EspecialBehaviour::OnCreate() { timeStart = GetWorld().GetClocks().FrameTime(); }

void EspecialBehaviour::OnUpdate() {
  if (GetWorld().GetClocks().FrameTime() - timeStart >= lifetime) GetWorld().Destroy(Object());
}

void EspecialBehaviour::OnCollision(const engine::Collision&) { GetWorld().Destroy(Object()); }
