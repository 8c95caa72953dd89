/*
 * Keeps one shared catalogue, built on the first read and then handed out by reference. The map
 * accessors all go through Get, while IsBuilt looks at the storage directly, so asking does not
 * trigger a build.
 */
#include "game/rules/DefinicoesItens.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "game/rules/GameData.h"
#include "game/rules/JsonReference.h"

namespace {
std::optional<DefinicoesItens::Catalogo>& storage() {
  // Created on the first call, so it is ready even for a read during static initialisation.
  static std::optional<DefinicoesItens::Catalogo> catalogo;
  return catalogo;
}
}  // namespace

const DefinicoesItens::Catalogo& DefinicoesItens::Get() {
  auto& built = storage();
  if (!built) {
    const JsonReference* ref = JsonReference::instance.Get();
    if (!ref) throw std::logic_error("the item catalogue was read before a JsonReference was in the scene");
    // Built aside and published whole: a faulty file never leaves half a catalogue.
    Catalogo catalogo = Build(GameData::ParseOres(GameData::kOresPath, ref->getOresJsonReference()));
    built.emplace(std::move(catalogo));
  }
  return *built;
}

const DefinicoesItens::Mapa& DefinicoesItens::ores() { return Get().ores; }
const DefinicoesItens::Mapa& DefinicoesItens::barras() { return Get().barras; }
const DefinicoesItens::Mapa& DefinicoesItens::equipamentos() { return Get().equipamentos; }
const OresDataList& DefinicoesItens::oresJsonNames() { return Get().oresJsonNames; }

void DefinicoesItens::SetItens() { Get(); }
bool DefinicoesItens::IsBuilt() { return storage().has_value(); }

// Names depend on the current language, so they are compared on each call. The match is exact: in
// English "Iron Dagger" gives E3, but "Iron Dagger +1" gives "".
std::string DefinicoesItens::GetEquipCode(const std::string& name) {
  for (const auto& [code, item] : equipamentos())
    if (item.GetNome() == name) return code;
  return "";
}
