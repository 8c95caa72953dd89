#pragma once
// One kind of equipment at one refinement grade in the inventory.

#include <cstdint>
#include <string>

class Equipamentos {
 public:
  std::string nome;  // inventory name, equal to the map key ("Pick", "Pick +2", ...)
  std::string key;   // catalogue code, "E0".."E25"
  int64_t quantidade = 0;
  int32_t level = 0;     // catalogue level + melhoria
  int32_t melhoria = 0;  // refinement grade
  int32_t forca = 0;     // catalogue forca * (melhoria + 1)
  int32_t destreza = 0;  // catalogue destreza * (melhoria + 1)

  Equipamentos() = default;
  /// Reads the bonuses of catalogue entry k; they stay fixed from then on.
  Equipamentos(std::string n, std::string k, int64_t q, int32_t l, int32_t m);

  const std::string& getNome() const { return nome; }
  void add(int64_t q) { quantidade += q; }
  int64_t getQtd() const { return quantidade; }
  int32_t getLvl() const { return level; }
  int32_t getMelhoria() const { return melhoria; }
  const std::string& getKey() const { return key; }
  int32_t GetForca() const { return forca; }
  int32_t GetDestreza() const { return destreza; }

  template <class V>
  void Fields(V& v) {
    v("nome", nome);
    v("key", key);
    v("quantidade", quantidade);
    v("level", level);
    v("melhoria", melhoria);
    v("forca", forca);
    v("destreza", destreza);
  }
};
