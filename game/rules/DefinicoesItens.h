#pragma once
// The item catalogue: 11 ores (from the ore-names data file), 12 bars and 26 pieces of
// equipment, keyed by item code. Built once, on first use, and never changed.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/AtributosItens.h"
#include "game/rules/OrderedMap.h"
#include "game/rules/OresDataList.h"

class DefinicoesItens {
 public:
  /// Item code -> record, in insertion order (the order the screens list them).
  using Mapa = OrderedMap<AtributosItens>;

  /// A whole catalogue, as built from one ore list.
  struct Catalogo {
    OresDataList oresJsonNames;
    Mapa ores;
    Mapa barras;
    Mapa equipamentos;
  };

  static constexpr int32_t multiplicadorExpBarras = 7;

  // The first read of any of these builds the catalogue from JsonReference::instance
  // (std::logic_error when there is none yet; DataFileError when its text is not a usable
  // ore list; the catalogue then stays unbuilt and the next read tries again).
  static const Mapa& ores();
  static const Mapa& barras();
  static const Mapa& equipamentos();
  static const OresDataList& oresJsonNames();

  /// Builds the catalogue now unless it is built already.
  static void SetItens();
  static bool IsBuilt();

  /// Code of the first piece of equipment whose name in the current language is name;
  /// "" when none is.
  static std::string GetEquipCode(const std::string& name);

  /// The catalogue an ore list gives (no shared state). Throws DataFileError naming file
  /// when an ore lacks its colour or a bar needs an ore the list does not hold.
  static Catalogo Build(const OresDataList& list, std::string_view file = "data/ores.json");

 private:
  static const Catalogo& Get();
};
