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

// The listing of one map, exactly as the inventory view has always ordered it: every
// exchange restarts the scan, so ties keep the order the exchanges leave. Entries are
// followed by their slot index, so each step of a pass is constant time.
template <class Record>
void listed(const SlotMap<Record>& map, std::vector<std::string>& out) {
  std::vector<const std::string*> names;
  std::vector<int32_t> levels;
  for (const auto& [n, r] : map) {
    names.push_back(&n);
    levels.push_back(r.level);
  }
  const size_t count = names.size();
  std::vector<size_t> l;                             // entry indices, in listing order
  std::vector<size_t> pos(count, SIZE_MAX);          // where each entry is in l
  size_t i = 0;
  while (i < count) {
    bool trocou = false;
    for (size_t k = 0; k < count; ++k) {
      if (pos[k] == SIZE_MAX) {
        pos[k] = l.size();
        l.push_back(k);
      }
      if (levels[k] < levels[l[i]] && pos[k] > i) {
        engine::log::Debug(std::to_string(i) + ": Entrou para trocar o item: " + *names[k] + " __ " + *names[l[i]]);
        const size_t j = pos[k];
        std::swap(l[i], l[j]);
        pos[l[i]] = i;
        pos[l[j]] = j;
        i = 0;
        trocou = true;
        break;
      }
    }
    if (!trocou) ++i;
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
    addTo(equipamentoList, nome, quantidade, [&] {
      return Equipamentos(nome, key, quantidade, DefinicoesItens::equipamentos().at(key).level, melhoria);
    });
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
