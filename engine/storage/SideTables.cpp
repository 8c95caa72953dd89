// What every store says about side tables unless it keeps them.

#include <cctype>

#include "engine/platform/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {

// Accepts 1 to 64 characters, a letter first, then letters, digits or underscores: "a_1" passes,
// "1a" does not. SQLite reserves the "sqlite_" prefix for itself.
bool IsTableName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name == "prefs") return false;
  // The cast is needed because isalpha is undefined for a negative char.
  if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  if (name.size() >= 7 && name.substr(0, 7) == "sqlite_") return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// The write is dropped with a warning, not an exception, so a later GetTableText still gives def.
void PrefStore::SetTableText(std::string_view table, std::string_view, std::string_view) {
  log::Warning("store: this store keeps no side tables; nothing written to " + std::string(table));
}

std::string PrefStore::GetTableText(std::string_view, std::string_view, std::string_view def) const {
  return std::string(def);
}

std::vector<std::pair<std::string, std::string>> PrefStore::TableTexts(std::string_view) const { return {}; }

}  // namespace engine
