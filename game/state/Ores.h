#pragma once
// One kind of ore in the inventory.

#include <cstdint>
#include <string>
#include <utility>

class Ores {
 public:
  std::string nome;  // inventory name, equal to the map key
  std::string key;   // catalogue code, "M0".."M10"
  int64_t quantidade = 0;
  int32_t level = 0;

  Ores() = default;
  Ores(std::string n, std::string k, int64_t q, int32_t l) : nome(std::move(n)), key(std::move(k)), quantidade(q), level(l) {}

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
