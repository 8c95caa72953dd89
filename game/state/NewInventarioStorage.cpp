// Storing and restoring the inventory's three maps, one wrapper each.

#include <string>
#include <utility>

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

// The map's text, made again only when the map changed since it was last made.
template <class R, class Stored>
const std::string& wrapped(const SlotMap<R>& map, Stored& stored) {
  if (stored.version != map.Version()) {
    stored.text = wrap(map);
    stored.version = map.Version();
  }
  return stored.text;
}

// Each stored record goes back under its own name, in stored order. A stored text that
// cannot be read, or only in part, is kept aside whole rather than lost with the next save.
template <class R>
void unwrap(const std::string& key, const std::string& text, SlotMap<R>& map) {
  engine::json::Dropped dropped;
  const bool read = SerializeObjects::ReadRecords<R>(
      text, dropped,
      [&map](R&& record) -> std::string {
        std::string name = record.nome;
        if (map.insert(name, std::move(record))) return "";
        return "a second entry named \"" + name + "\"";
      },
      [&map](size_t n) { map.reserve(map.size() + n); });
  if (!read)
    KeepAside(key, text);
  else if (!dropped.empty())
    KeepAside(key, text, dropped);
}

}  // namespace

void NewInventario::Save() {
  LoopSerialize("ores");
  LoopSerialize("barras");
  LoopSerialize("equipamentos");
}

void NewInventario::LoopSerialize(const std::string& obj) {
  const std::string* found = obj == "ores"           ? &wrapped(std::as_const(oresList), storedOres_)
                             : obj == "barras"       ? &wrapped(std::as_const(barrasList), storedBarras_)
                             : obj == "equipamentos" ? &wrapped(std::as_const(equipamentoList), storedEquipamentos_)
                                                     : nullptr;
  if (!found) return;
  const std::string& text = *found;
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
