// The record's restore as the game start calls it.

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveLoad.h"

void PlayerStats::Load() {
  SaveLoad::Load();
  if (auto when = engine::ParseUtc(whenGotOfflineString)) {
    whenGotOffline = *when;
    return;
  }
  // A moment that cannot be read back counts as no time away at all.
  engine::log::Warning("whenGotOfflineString '" + whenGotOfflineString + "' cannot be read; no time away is counted");
  SetWhenGotOffline(engine::World::Current()->GetClocks().UtcNow());
}
