#include "game/session/AutoSave.h"

#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "game/session/Player.h"

void AutoSave::SaveNow(engine::World& world) {
  engine::SaveMoment moment(world.Store());
  for (engine::SceneObject* root : world.Roots()) root->Broadcast("SaveMoment");
}

void AutoSave::OnUpdate() {
  Player* player = Player::instance.Get();
  engine::World& world = GetWorld();
  const double now = world.GetClocks().FrameTimeExact();
  if (!player || !player->gameStarted) {
    due_ = -1;
    return;
  }
  if (due_ < 0) due_ = now + kInterval;
  if (now < due_) return;
  due_ = now + kInterval;
  SaveNow(world);
}
