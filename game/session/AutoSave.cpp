#include "game/session/AutoSave.h"

#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "game/rules/Messages.h"
#include "game/session/Backups.h"
#include "game/session/Player.h"

void AutoSave::SaveNow(engine::World& world) {
  engine::SaveMoment moment(world.Store());
  for (engine::SceneObject* root : world.Roots()) engine::Broadcast(*root, msg::SaveMoment);
}

double AutoSave::NextUpdateDue() const {
  const Player* player = Player::instance.Get();
  if (!player || !player->gameStarted) return due_ < 0 ? kNotDue : 0;
  return due_ < 0 ? 0 : due_;
}

void AutoSave::OnUpdate() {
  Player* player = Player::instance.Get();
  engine::World& world = GetWorld();
  const double now = world.GetClocks().FrameTimeExact();
  if (!player || !player->gameStarted) {
    due_ = backupDue_ = -1;
    return;
  }
  if (due_ < 0) {
    // The game as it was stored when this session began; one that could not be kept is
    // tried again at the next save moment.
    due_ = now + kInterval;
    backupDue_ = Backups::Take(world).empty() ? now + Backups::kEvery : now;
  }
  if (now < due_) return;
  due_ = now + kInterval;
  SaveNow(world);
  if (now >= backupDue_) backupDue_ = Backups::Take(world).empty() ? now + Backups::kEvery : now;
}
