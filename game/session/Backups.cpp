#include "game/session/Backups.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/session/AutoSave.h"
#include "game/session/ReplaceGame.h"
#include "game/state/SaveText.h"

namespace {

using ordered = nlohmann::ordered_json;

// Keys sort as numbers: a fixed width of digits, growing with each generation.
std::string RowKey(uint64_t sequence) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llu", static_cast<unsigned long long>(sequence));
  return buf;
}

template <class T>
T Member(const ordered& record, const char* name) {
  auto it = record.find(name);
  if (it == record.end() || !it->is_number_integer()) return T{};
  return it->get<T>();
}

}  // namespace

bool Backups::Take(engine::World& world) {
  engine::PrefStore& store = world.Store();
  const std::string stats = store.GetString("jsonStats");
  if (stats.empty()) return false;
  ordered keys = ordered::object();
  for (const std::string& key : SaveText::Keys()) {
    if (!store.HasKey(key)) continue;
    if (key == "excluirPrefs")
      keys[key] = store.GetInt(key);
    else
      keys[key] = store.GetString(key);
  }
  const ordered record = ordered::parse(stats, nullptr, false);
  ordered row = ordered::object();
  row["when"] = engine::FormatUtc(world.GetClocks().UtcNow());
  if (record.is_object()) {
    row["gold"] = Member<uint64_t>(record, "gold");
    row["miningLvl"] = Member<int32_t>(record, "miningLvl");
    row["smithingLvl"] = Member<int32_t>(record, "smithingLvl");
  }
  row["keys"] = std::move(keys);

  engine::StoreTables& tables = world.Tables();
  auto rowKeys = tables.Keys(kTable);
  uint64_t next = 1;
  if (!rowKeys.empty()) next = std::strtoull(rowKeys.back().c_str(), nullptr, 10) + 1;
  // A stored text is any bytes; bad UTF-8 in one (unreadable anyway) must not stop the game.
  tables.Put(kTable, RowKey(next), row.dump(-1, ' ', false, ordered::error_handler_t::replace));
  rowKeys.push_back(RowKey(next));
  for (size_t i = 0; i + kKeep < rowKeys.size(); ++i) tables.Delete(kTable, rowKeys[i]);
  engine::log::Debug("backup taken: " + RowKey(next));
  return true;
}

std::vector<Backups::Info> Backups::List(engine::World& world) {
  std::vector<Info> out;
  const auto rows = world.Tables().Rows(kTable);
  int n = 0;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    Info info;
    info.n = ++n;
    info.key = it->first;
    const ordered row = ordered::parse(it->second, nullptr, false);
    if (row.is_object()) {
      if (auto w = row.find("when"); w != row.end() && w->is_string()) info.when = w->get<std::string>();
      info.gold = Member<uint64_t>(row, "gold");
      info.miningLvl = Member<int32_t>(row, "miningLvl");
      info.smithingLvl = Member<int32_t>(row, "smithingLvl");
    }
    out.push_back(std::move(info));
  }
  return out;
}

bool Backups::Restore(engine::World& world, int n, bool now) {
  const auto list = List(world);
  if (n < 1 || static_cast<size_t>(n) > list.size()) return false;
  const auto text = world.Tables().Get(kTable, list[static_cast<size_t>(n) - 1].key);
  if (!text) return false;
  const ordered row = ordered::parse(*text, nullptr, false);
  if (!row.is_object() || !row.contains("keys") || !row["keys"].is_object()) {
    engine::log::Warning("backup " + std::to_string(n) + " cannot be read");
    return false;
  }
  std::vector<engine::PrefEntry> entries;
  for (const auto& [key, value] : row["keys"].items()) {
    if (value.is_string())
      entries.push_back({key, value.get<std::string>()});
    else if (value.is_number_integer())
      entries.push_back({key, value.get<int64_t>()});
  }
  // The game in play becomes a generation first, so the restore can be undone.
  KeepCurrent(world);
  ReplaceGame(world, entries, now);
  return true;
}

void Backups::KeepCurrent(engine::World& world) {
  AutoSave::SaveNow(world);
  Take(world);
}

void Backups::Clear(engine::World& world) { world.Tables().Clear(kTable); }

std::string Backups::ListJson(engine::World& world) {
  ordered out = ordered::array();
  for (const Info& i : List(world))
    out.push_back({{"n", i.n}, {"when", i.when}, {"gold", i.gold}, {"miningLvl", i.miningLvl},
                   {"smithingLvl", i.smithingLvl}});
  return out.dump();
}
