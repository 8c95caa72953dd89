#pragma once
// What every entry of the inventory holds: its name, its catalogue code, how many and the
// level. Ores and bars are exactly this; equipment adds its grade and bonuses.

#include <cstdint>
#include <string>
#include <utility>

class InventoryEntry {
 public:
  std::string nome;  // inventory name, equal to the map key
  std::string key;   // catalogue code
  int64_t quantidade = 0;
  int32_t level = 0;

  InventoryEntry() = default;
  InventoryEntry(std::string n, std::string k, int64_t q, int32_t l)
      : nome(std::move(n)), key(std::move(k)), quantidade(q), level(l) {}

  const std::string& getNome() const { return nome; }
  void add(int64_t q) { quantidade += q; }
  int64_t getQtd() const { return quantidade; }
  int32_t getLvl() const { return level; }

  template <class V>
  void Fields(V& v) {
    v("nome", nome);
    v("key", key);
    v("quantidade", quantidade);
    v("level", level);
  }
};
