// The record's restore as the game start calls it.

#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/state/KeepAside.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveLoad.h"

namespace {
// A stored value the record does not take as it is: the next save would replace it, so the
// text goes aside first.
void KeepStoredRecordAside(std::string_view why) {
  if (const std::string text = engine::World::Current()->Store().GetString("jsonStats", ""); !text.empty())
    KeepAside("jsonStats", text, why);
}
}  // namespace

void PlayerStats::Load() {
  SaveLoad::Load();
  if (quantidadeDeActionSlots > kMaxActionSlots) {
    engine::log::Warning("quantidadeDeActionSlots " + std::to_string(quantidadeDeActionSlots) + " is more than " +
                         std::to_string(kMaxActionSlots) + "; the game goes on with " +
                         std::to_string(kMaxActionSlots));
    KeepStoredRecordAside("its quantidadeDeActionSlots is more than a game can own");
    quantidadeDeActionSlots = kMaxActionSlots;
  }
  if (auto when = engine::ParseUtc(whenGotOfflineString)) {
    whenGotOffline = *when;
    return;
  }
  // A moment that cannot be read back counts as no time away at all.
  engine::log::Warning("whenGotOfflineString '" + whenGotOfflineString + "' cannot be read; no time away is counted");
  KeepStoredRecordAside("its whenGotOfflineString cannot be read as a moment");
  SetWhenGotOffline(engine::World::Current()->GetClocks().UtcNow());
}
