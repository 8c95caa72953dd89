#include "game/map/Ilhas.h"

#include "engine/scene/World.h"
#include "game/rules/Messages.h"
#include "game/sound/GameSounds.h"

namespace {
bool isBase(const engine::SceneObject& island) { return island.Name().find("basePermanente") != std::string::npos; }
}  // namespace

void Ilhas::OnCreate() { timeCreated = GetWorld().GetClocks().FrameTime(); }

double Ilhas::NextUpdateDue() const {
  // The base's time passes too, but it stays: a due time left in the past would keep the
  // window from ever sleeping while the map is shown.
  return isBase(Object()) ? kNotDue : timeCreated + timeToDestroy;
}

void Ilhas::OnUpdate() {
  engine::SceneObject& self = Object();
  if (self.PendingDestroy() || isBase(self)) return;
  if (GetWorld().GetClocks().FrameTime() > timeCreated + timeToDestroy) {
    game_sounds::Play("island-sink");
    engine::SendUpwards(self, msg::RemoveIland, engine::ObjectRef(self));
    GetWorld().Destroy(self);  // with its decoration
  }
}
