#include "game/map/Ilhas.h"

#include "engine/scene/World.h"
#include "game/rules/Messages.h"
#include "game/sound/GameSounds.h"

void Ilhas::OnCreate() { timeCreated = GetWorld().GetClocks().FrameTime(); }

void Ilhas::OnUpdate() {
  engine::SceneObject& self = Object();
  if (self.PendingDestroy() || self.Name().find("basePermanente") != std::string::npos) return;
  if (GetWorld().GetClocks().FrameTime() > timeCreated + timeToDestroy) {
    game_sounds::Play("island-sink");
    engine::SendUpwards(self, msg::RemoveIland, engine::ObjectRef(self));
    GetWorld().Destroy(self);  // with its decoration
  }
}
