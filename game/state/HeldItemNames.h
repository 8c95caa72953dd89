#pragma once
// The names the record holds in the player's language (its inventory's entries, the
// equipped tool), renamed at a language switch: see game/l10n/LanguageSwitch.h.

#include <string>

class NewInventario;
class PlayerStats;

namespace LanguageSwitch {

/// The inventory name of catalogue item code at refinement grade in the current language
/// ("<name>" or "<name> +<grade>" for grade >= 1); "" for a code the catalogue does not hold.
std::string NameOf(const std::string& code, int grade);
/// Renames the inventory's entries and the equipped tool into stats.language.
void RenameHeldItems(NewInventario& inventory, PlayerStats& stats);

}  // namespace LanguageSwitch
