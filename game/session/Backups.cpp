#include "game/session/Backups.h"

#include <cstdio>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "game/session/AutoSave.h"
#include "game/session/ReplaceGame.h"
#include "game/state/SaveText.h"

namespace {

using ordered = engine::json::Value;

// A generation is the store's keys whole: a row far beyond the largest save an import
// takes is not one of ours, and is not read.
constexpr size_t kMaxRow = SaveText::kMaxUnpacked;

// A row through the bounded reader; null for anything but a readable object of our size.
std::optional<ordered> ReadRow(const std::string& text, engine::json::Dropped* repeated = nullptr) {
  if (text.size() > kMaxRow) return std::nullopt;
  std::optional<ordered> row = engine::json::Parse(text, repeated);
  if (!row || !row->is_object()) return std::nullopt;
  return row;
}

// Keys sort as numbers: a fixed width of digits, growing with each generation.
std::string RowKey(uint64_t sequence) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llu", static_cast<unsigned long long>(sequence));
  return buf;
}

// An integer member that fits T, else 0 (nlohmann converts without looking).
template <class T>
T Member(const ordered& record, const char* name) {
  auto it = record.find(name);
  if (it == record.end()) return T{};
  T out{};
  return engine::json::detail::ReadValue(*it, out) ? out : T{};
}

}  // namespace

std::string Backups::Take(engine::World& world) {
  engine::PrefStore& store = world.Store();
  const std::string stats = store.GetString("jsonStats");
  if (stats.empty()) return "";
  ordered keys = ordered::object();
  for (const std::string& key : SaveText::Keys()) {
    if (!store.HasKey(key)) continue;
    if (key == "excluirPrefs")
      keys[key] = store.GetInt(key);
    else
      keys[key] = store.GetString(key);
  }
  // The stored record may be anything a player's file holds: read it as every reader does.
  const std::optional<ordered> record = engine::json::Parse(stats);
  ordered row = ordered::object();
  row["when"] = engine::FormatUtc(world.GetClocks().UtcNow());
  if (record && record->is_object()) {
    row["gold"] = Member<uint64_t>(*record, "gold");
    row["miningLvl"] = Member<int32_t>(*record, "miningLvl");
    row["smithingLvl"] = Member<int32_t>(*record, "smithingLvl");
  }
  row["keys"] = std::move(keys);

  engine::StoreTables& tables = world.Tables();
  auto rowKeys = tables.Keys(kTable);
  uint64_t next = 1;
  if (!rowKeys.empty()) next = std::strtoull(rowKeys.back().c_str(), nullptr, 10) + 1;
  // A stored text is any bytes; bad UTF-8 in one (unreadable anyway) must not stop the game.
  const std::string problem =
      tables.Put(kTable, RowKey(next), row.dump(-1, ' ', false, ordered::error_handler_t::replace));
  // The oldest generation goes only once the newest has landed.
  if (!problem.empty()) {
    engine::log::Error("backup not taken (" + problem + "); the backups kept before stay as they were");
    return problem;
  }
  rowKeys.push_back(RowKey(next));
  for (size_t i = 0; i + kKeep < rowKeys.size(); ++i) tables.Delete(kTable, rowKeys[i]);
  engine::log::Debug("backup taken: " + RowKey(next));
  return "";
}

std::vector<Backups::Info> Backups::List(engine::World& world) {
  std::vector<Info> out;
  const auto rows = world.Tables().Rows(kTable);
  int n = 0;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    Info info;
    info.n = ++n;
    info.key = it->first;
    // A row that cannot be read is listed all the same (its restore says why it fails).
    if (const std::optional<ordered> row = ReadRow(it->second)) {
      if (auto w = row->find("when"); w != row->end() && w->is_string()) info.when = w->get<std::string>();
      info.gold = Member<uint64_t>(*row, "gold");
      info.miningLvl = Member<int32_t>(*row, "miningLvl");
      info.smithingLvl = Member<int32_t>(*row, "smithingLvl");
    }
    out.push_back(std::move(info));
  }
  return out;
}

bool Backups::Restore(engine::World& world, int n, bool now, std::string* why) {
  const auto refused = [&](const std::string& reason) {
    engine::log::Warning("backup " + std::to_string(n) + " cannot be restored: " + reason);
    if (why) *why = reason;
    return false;
  };
  const auto list = List(world);
  if (n < 1 || static_cast<size_t>(n) > list.size()) return refused("there is no such backup");
  const auto text = world.Tables().Get(kTable, list[static_cast<size_t>(n) - 1].key);
  if (!text) return refused("its row is gone");
  if (text->size() > kMaxRow) return refused("its row is far too long to be a saved game");
  engine::json::Dropped repeated;
  const std::optional<ordered> row = ReadRow(*text, &repeated);
  if (!row) return refused("its row cannot be read");
  if (!repeated.empty()) return refused("its row holds a " + repeated.front());
  const auto keys = row->find("keys");
  if (keys == row->end() || !keys->is_object()) return refused("its row holds no stored game");
  // The same checks as an import: a generation goes into the store as the player's game.
  const SaveText::Checked checked = SaveText::CheckObject(*keys);
  if (!checked.ok) return refused(checked.error);
  // The game in play becomes a generation first, so the restore can be undone.
  if (const std::string problem = KeepCurrent(world); !problem.empty()) return refused(std::string(kNotKept) + problem);
  ReplaceGame(world, checked.entries, now);
  return true;
}

std::string Backups::KeepCurrent(engine::World& world) {
  AutoSave::SaveNow(world);
  // A save that did not land leaves the store an older game than the one in play.
  if (const std::string& problem = world.Store().SaveProblem(); !problem.empty()) return problem;
  return Take(world);
}

void Backups::Clear(engine::World& world) { world.Tables().Clear(kTable); }

std::string Backups::ListJson(engine::World& world) {
  ordered out = ordered::array();
  for (const Info& i : List(world))
    out.push_back(
        {{"n", i.n}, {"when", i.when}, {"gold", i.gold}, {"miningLvl", i.miningLvl}, {"smithingLvl", i.smithingLvl}});
  return out.dump();
}
