// Storing and restoring the inventory's three maps, one wrapper each.

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "game/state/KeepAside.h"
#include "game/state/NewInventario.h"
#include "game/state/SerializeObjects.h"

namespace {

template <class R>
std::string wrap(const SlotMap<R>& map) {
  SerializeObjects wrapper;
  for (const auto& [name, record] : map) wrapper.jsonList.push_back(engine::json::ToText(record));
  return engine::json::ToText(wrapper);
}

// Each stored record goes back under its own name, in stored order. A stored text that
// cannot be read is kept aside rather than lost with the next save.
template <class R>
void unwrap(const std::string& key, const std::string& text, SlotMap<R>& map) {
  SerializeObjects wrapper;
  if (!engine::json::Overwrite(wrapper, text)) {
    KeepAside(key, text);
    return;
  }
  bool damaged = false;
  for (const std::string& item : wrapper.jsonList) {
    auto record = engine::json::FromText<R>(item);
    if (!record) {
      damaged = true;
      continue;
    }
    const std::string name = record->nome;
    map.insert(name, std::move(*record));
  }
  if (damaged) KeepAside(key, text);
}

}  // namespace

void NewInventario::Save() {
  LoopSerialize("ores");
  LoopSerialize("barras");
  LoopSerialize("equipamentos");
}

void NewInventario::LoopSerialize(const std::string& obj) {
  std::string text;
  if (obj == "ores")
    text = wrap(oresList);
  else if (obj == "barras")
    text = wrap(barrasList);
  else if (obj == "equipamentos")
    text = wrap(equipamentoList);
  else
    return;
  engine::World::Current()->Store().SetString(obj, text);
  engine::log::Debug(text);
}

void NewInventario::Load() {
  LoopUnserialize("ores");
  LoopUnserialize("barras");
  LoopUnserialize("equipamentos");
}

void NewInventario::LoopUnserialize(const std::string& obj) {
  const std::string text = engine::World::Current()->Store().GetString(obj, "");
  engine::log::Debug(text);
  if (text.empty()) return;
  if (obj == "ores")
    unwrap(obj, text, oresList);
  else if (obj == "barras")
    unwrap(obj, text, barrasList);
  else if (obj == "equipamentos")
    unwrap(obj, text, equipamentoList);
}
