// The record's restore as the game start calls it.

#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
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

// Whether the stored record holds a moment of leaving that its restore takes (a text).
bool storesLeftMoment(const std::string& text) {
  if (text.empty()) return false;
  const auto record = engine::json::Parse(text);
  if (!record || !record->is_object()) return false;
  const auto member = record->find("whenGotOfflineString");
  return member != record->end() && member->is_string();
}
}  // namespace

void PlayerStats::Load() {
  // Without a stored moment the record keeps its own: a fresh game's, or one set since.
  if (storesLeftMoment(engine::World::Current()->Store().GetString("jsonStats", ""))) leftMomentKnown = true;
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
