#pragma once
// The language the dungeon speaks. The dungeon never touches the player record, so the game
// scene keeps the player's choice as a device setting (the settings table, beside the
// banner's switch) each time its language is set or switched, and the dungeon reads that
// setting; with none kept yet it speaks the device's system language.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class World;
}

namespace DungeonLanguage {

/// The setting's key in the settings table.
inline constexpr const char* kKey = "language";

/// "pt_br" or "en": the kept choice, else the device's language.
std::string Code(engine::World& world);
/// Keeps code ("en", "pt_br"; other codes read as English) as the device setting.
void Remember(engine::World& world, const std::string& code);
/// Label-table entry index in the dungeon's language; "" outside the table.
std::string Label(engine::World& world, int index);

}  // namespace DungeonLanguage

/// In the game scene: keeps every language the scene announces ("LanguageChanged") as the
/// device setting the dungeon reads.
class RememberLanguage : public engine::Cloneable<RememberLanguage> {
 public:
  void OnCreate() override;
};
