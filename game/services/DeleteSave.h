#pragma once
// The save-deletion control: sends "DeleteSave" to the "Player" object and everything
// below it (the session empties the store and forgets the game in memory), then loads
// "MainScene" afresh. The settings screen calls Delete once the player has confirmed.

#include "engine/scene/SceneObject.h"

class DeleteSave : public engine::Cloneable<DeleteSave> {
 public:
  /// The object named "Player", found when the control starts.
  engine::ObjectRef player;

  void Delete();

  void OnStart() override;
  void RemapRefs(const engine::CloneMap& map) override { player.Remap(map); }
};
