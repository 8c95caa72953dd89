#include "game/state/NewInventario.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "game/rules/DefinicoesItens.h"

namespace {

// Adds to an existing entry (removed at zero or below) or makes a new one as given.
template <class Record, class Make>
void addTo(SlotMap<Record>& map, const std::string& nome, int64_t quantidade, Make make) {
  if (Record* r = map.find(nome)) {
    r->add(quantidade);
    if (r->quantidade <= 0) map.erase(nome);
    return;
  }
  map.insert(nome, make());
}

// The listing of one map, exactly as the inventory view has always ordered it. That
// procedure goes through the entries in map order and, at position i, exchanges the name
// there with the first later-placed entry of lower level, then starts over from the top.
// The positions before i are already the smallest levels in place, so starting over
// changes nothing until i is reached again: position i goes on taking the first entry, in
// map order, that is placed after it and lower than what it holds, until there is none.
// A tree of the lowest level over map order finds that entry at once; the exchanges, and
// their log lines, are the procedure's own.
template <class Record>
void listed(const SlotMap<Record>& map, std::vector<std::string>& out) {
  std::vector<const std::string*> names;
  std::vector<int32_t> levels;
  for (const auto& [n, r] : map) {
    names.push_back(&n);
    levels.push_back(r.level);
  }
  const size_t count = names.size();
  if (count == 0) return;
  size_t width = 1;
  while (width < count) width *= 2;
  // Lowest level among the entries placed after the current position; INT64_MAX for
  // entries at or before it (and for the padding).
  constexpr int64_t kGone = INT64_MAX;
  std::vector<int64_t> tree(2 * width, kGone);
  const auto set = [&](size_t k, int64_t v) {
    size_t at = width + k;
    tree[at] = v;
    for (at /= 2; at >= 1; at /= 2) tree[at] = std::min(tree[2 * at], tree[2 * at + 1]);
  };
  for (size_t k = 0; k < count; ++k) tree[width + k] = levels[k];
  for (size_t at = width - 1; at >= 1; --at) tree[at] = std::min(tree[2 * at], tree[2 * at + 1]);

  std::vector<size_t> l(count), pos(count);  // entry at each position; position of each entry
  for (size_t k = 0; k < count; ++k) l[k] = pos[k] = k;
  std::string line;
  for (size_t i = 0; i < count; ++i) {
    set(l[i], kGone);
    for (;;) {
      const int64_t below = levels[l[i]];
      if (tree[1] >= below) break;
      size_t at = 1;
      while (at < width) at = tree[2 * at] < below ? 2 * at : 2 * at + 1;
      const size_t k = at - width;
      line.assign(std::to_string(i)).append(": Entrou para trocar o item: ").append(*names[k]);
      engine::log::Debug(line.append(" __ ").append(*names[l[i]]));
      const size_t x = l[i], j = pos[k];
      l[i] = k, pos[k] = i;
      l[j] = x, pos[x] = j;
      set(k, kGone);
      set(x, levels[x]);
    }
  }
  for (size_t k : l) out.push_back(*names[k]);
}

}  // namespace

bool NewInventario::addItem(const std::string& nome, int64_t quantidade, const std::string& key, std::string tipo,
                            int32_t melhoria) {
  if (tipo == "none") {
    if (oresList.contains(nome))
      tipo = "Minerio";
    else if (barrasList.contains(nome))
      tipo = "Barra";
    else if (equipamentoList.contains(nome))
      tipo = "Equipamento";
    else {
      engine::log::Debug(nome);
      return false;
    }
  }
  if (tipo == "Minerio") {
    addTo(oresList, nome, quantidade,
          [&] { return Ores(nome, key, quantidade, DefinicoesItens::ores().at(key).level); });
  } else if (tipo == "Barra") {
    addTo(barrasList, nome, quantidade,
          [&] { return Barras(nome, key, quantidade, DefinicoesItens::barras().at(key).level); });
  } else if (tipo == "Equipamento") {
    addTo(equipamentoList, nome, quantidade,
          [&] { return Equipamentos(nome, key, quantidade, DefinicoesItens::equipamentos().at(key).level, melhoria); });
  }
  return true;
}

int64_t NewInventario::qtdItem(const std::string& nome) const {
  if (const Ores* o = oresList.find(nome)) return o->quantidade;
  if (const Barras* b = barrasList.find(nome)) return b->quantidade;
  if (const Equipamentos* e = equipamentoList.find(nome)) return e->quantidade;
  return 0;
}

std::vector<std::string> NewInventario::rearangeList() const {
  std::vector<std::string> out;
  listed(oresList, out);
  listed(barrasList, out);
  listed(equipamentoList, out);
  return out;
}
