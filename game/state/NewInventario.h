#pragma once
// The player's inventory: how many of each ore, bar and piece of equipment are held,
// keyed by inventory name (the display name when the item was added; equipment of grade
// N >= 1 carries " +N").

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/state/Barras.h"
#include "game/state/Equipamentos.h"
#include "game/state/Ores.h"
#include "game/state/SlotMap.h"

class NewInventario {
 public:
  SlotMap<Ores> oresList;
  SlotMap<Barras> barrasList;
  SlotMap<Equipamentos> equipamentoList;

  /// Adds quantidade (negative removes) under nome in the map of tipo ("Minerio",
  /// "Barra", "Equipamento", or "none" to find it from the maps). An entry that drops to
  /// zero or below is removed; a new entry takes its level (and, for equipment, grade
  /// melhoria) from catalogue code key. False only for "none" and a name held nowhere.
  bool addItem(const std::string& nome, int64_t quantidade, const std::string& key, std::string tipo, int32_t melhoria);
  /// Count held under nome (ores, then bars, then equipment); 0 when none.
  int64_t qtdItem(const std::string& nome) const;
  /// Moves on with every change of the three maps, and a new inventory starts past every
  /// earlier one: equal versions show the same entries.
  uint64_t Version() const { return std::max({oresList.Version(), barrasList.Version(), equipamentoList.Version()}); }
  /// Names for the inventory view: ores, then bars, then equipment, each group by level.
  std::vector<std::string> rearangeList() const;

  // Storing and restoring the three maps under "ores", "barras" and "equipamentos"
  // (defined with the save storage).
  void Save();
  void Load();
  void LoopSerialize(const std::string& obj);
  void LoopUnserialize(const std::string& obj);

 private:
  // Each map's stored text and the version it was written from: a save of a map unchanged
  // since writes that text again without going through the entries.
  struct StoredText {
    uint64_t version = 0;
    std::string text;
  };
  StoredText storedOres_, storedBarras_, storedEquipamentos_;
};
