#pragma once
// One kind of equipment at one refinement grade in the inventory.

#include <cstdint>
#include <string>

#include "game/state/InventoryEntry.h"

// nome: "Pick", "Pick +2", ...; key: "E0".."E25"; level: catalogue level + melhoria.
class Equipamentos : public InventoryEntry {
 public:
  int32_t melhoria = 0;  // refinement grade
  int32_t forca = 0;     // catalogue forca * (melhoria + 1)
  int32_t destreza = 0;  // catalogue destreza * (melhoria + 1)

  Equipamentos() = default;
  /// Reads the bonuses of catalogue entry k; they stay fixed from then on.
  Equipamentos(std::string n, std::string k, int64_t q, int32_t l, int32_t m);

  int32_t getMelhoria() const { return melhoria; }
  const std::string& getKey() const { return key; }
  int32_t GetForca() const { return forca; }
  int32_t GetDestreza() const { return destreza; }

  template <class V>
  void Fields(V& v) {
    InventoryEntry::Fields(v);
    v("melhoria", melhoria);
    v("forca", forca);
    v("destreza", destreza);
  }
};
