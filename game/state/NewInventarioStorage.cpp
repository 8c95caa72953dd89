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
  return SerializeObjects::TextOf(map, [](const auto& entry) -> const R& { return entry.second; });
}

// Each stored record goes back under its own name, in stored order. A stored text that
// cannot be read, or only in part, is kept aside whole rather than lost with the next save.
template <class R>
void unwrap(const std::string& key, const std::string& text, SlotMap<R>& map) {
  SerializeObjects wrapper;
  engine::json::Dropped dropped;
  if (!engine::json::Overwrite(wrapper, text, &dropped)) {
    KeepAside(key, text);
    return;
  }
  map.reserve(map.size() + wrapper.jsonList.size());
  engine::json::Dropped parts;
  for (size_t i = 0; i < wrapper.jsonList.size(); ++i) {
    const auto where = [i] { return "jsonList[" + std::to_string(i) + "]"; };
    parts.clear();
    R record{};
    if (!engine::json::Overwrite(record, wrapper.jsonList[i], &parts)) {
      dropped.push_back(where() + " (not a JSON object)");
      continue;
    }
    for (const std::string& part : parts) dropped.push_back(where() + ": " + part);
    std::string name = record.nome;
    if (!map.insert(name, std::move(record))) dropped.push_back(where() + " (a second entry named \"" + name + "\")");
  }
  if (!dropped.empty()) KeepAside(key, text, dropped);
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
  const std::string text = ReadStoredText(obj);
  engine::log::Debug(text);
  if (text.empty()) return;
  if (obj == "ores")
    unwrap(obj, text, oresList);
  else if (obj == "barras")
    unwrap(obj, text, barrasList);
  else if (obj == "equipamentos")
    unwrap(obj, text, equipamentoList);
}
