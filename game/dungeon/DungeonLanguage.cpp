/*
 * Keeps the language choice in the settings table and reads label texts by it. The game scene's
 * listener writes through Remember; Code reads the value back, and Label picks the matching
 * column.
 */
#include "game/dungeon/DungeonLanguage.h"

#include "engine/platform/Language.h"
#include "engine/scene/World.h"
#include "game/rules/GameData.h"
#include "game/rules/Messages.h"
#include "game/services/BannerAds.h"

namespace DungeonLanguage {

std::string Code(engine::World& world) {
  // A kept value other than "pt_br" reads as English and still outranks the system language.
  if (auto kept = world.Tables().Get(BannerAds::kSettingsTable, kKey)) return *kept == "pt_br" ? "pt_br" : "en";
  return engine::GetSystemLanguage() == engine::SystemLanguage::Portuguese ? "pt_br" : "en";
}

void Remember(engine::World& world, const std::string& code) {
  const std::string kept = code == "pt_br" ? "pt_br" : "en";
  // With nothing kept the comparison is unequal too, so the first choice is written; an unchanged
  // one costs no write.
  if (world.Tables().Get(BannerAds::kSettingsTable, kKey) != kept)
    world.Tables().Put(BannerAds::kSettingsTable, kKey, kept);
}

std::string Label(engine::World& world, int index) {
  const DataList& labels = GameData::Labels();
  if (index < 0 || static_cast<size_t>(index) >= labels.data.size()) return {};
  const LanguageData& l = labels.data[static_cast<size_t>(index)];
  return Code(world) == "pt_br" ? l.pt_br : l.en;
}

}  // namespace DungeonLanguage

void RememberLanguage::OnCreate() {
  engine::Listen(*this, msg::LanguageChanged, [this](const std::string* code) {
    if (code) DungeonLanguage::Remember(GetWorld(), *code);
  });
}
