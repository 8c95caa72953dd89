#pragma once
// The monsters' spawn point: one monster at a time, never more than three alive.

#include <cstdint>
#include <memory>

#include "engine/scene/SceneObject.h"

class SpawnMobs : public engine::Cloneable<SpawnMobs> {
 public:
  std::shared_ptr<engine::SceneObject> mobs;  ///< the monster template
  /// Monsters spawned and not yet killed, shared by every spawner.
  static inline int32_t quantidadeMobsTela = 0;
  /// Monsters killed since the dungeon scene started (the fight's tally).
  static inline int32_t abatidos = 0;
  float timeToSpawn = 2;
  float timeSinceLastSpawn = 0;

  /// One monster fewer in the count.
  static void RemoverMob() { --quantidadeMobsTela; }

  void OnUpdate() override;
};
