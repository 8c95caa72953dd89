#include "game/state/IncomeHistory.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/StoreTables.h"

namespace {

constexpr const char* kAwaySuffix = " away";

// Sums that cannot wrap: a day of income is far from the bound, a tampered row is not.
uint64_t addCapped(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

template <class T>
bool member(const engine::json::Value& row, const char* name, T& out) {
  auto it = row.find(name);
  return it != row.end() && engine::json::detail::ReadValue(*it, out);
}

}  // namespace

engine::UtcTime IncomeHistory::MinuteOf(engine::UtcTime t) { return std::chrono::floor<std::chrono::minutes>(t); }

std::string IncomeHistory::KeyOf(const Entry& e) {
  // Keys sort as the moments do; a time away sorts after the minute it began in.
  return engine::FormatUtc(e.t) + (e.away ? kAwaySuffix : "");
}

void IncomeHistory::AddPlay(engine::UtcTime when, uint64_t gold, uint64_t xp) {
  engine::UtcTime minute = MinuteOf(when);
  if (!entries_.empty()) {
    Entry& last = entries_.back();
    if (!last.away && minute <= last.t) {
      last.gold = addCapped(last.gold, gold);
      last.xp = addCapped(last.xp, xp);
      last.unsaved = true;
      return;
    }
    // Play that the clock puts before a time away already told goes after it.
    if (last.away && minute <= last.t) minute = MinuteOf(last.t) + std::chrono::minutes(1);
  }
  entries_.push_back({minute, gold, xp, false, 0, true});
  Bound();
}

void IncomeHistory::AddAway(engine::UtcTime left, int64_t seconds, uint64_t gold, uint64_t xp) {
  left = std::chrono::floor<std::chrono::seconds>(left);
  if (!entries_.empty() && left <= entries_.back().t) left = entries_.back().t + std::chrono::seconds(1);
  entries_.push_back({left, gold, xp, true, seconds, true});
  Bound();
}

void IncomeHistory::Clear() {
  entries_.clear();
  dropped_.clear();
  cleared_ = true;
}

void IncomeHistory::Bound() {
  size_t minutes = 0;
  for (const Entry& e : entries_) minutes += e.away ? 0 : 1;
  if (minutes <= kMaxMinutes) return;
  size_t drop = 0;
  while (minutes > kMaxMinutes) {
    if (!entries_[drop].away) --minutes;
    ++drop;
  }
  // A time away older than the oldest minute kept goes with the minutes before it.
  while (drop < entries_.size() && entries_[drop].away) ++drop;
  for (size_t i = 0; i < drop; ++i) dropped_.push_back(KeyOf(entries_[i]));
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void IncomeHistory::Load(const engine::StoreTables& tables) {
  entries_.clear();
  dropped_.clear();
  cleared_ = false;
  for (const auto& [key, text] : tables.Rows(kTable)) {
    Entry e;
    std::string_view moment = key;
    if (moment.ends_with(kAwaySuffix)) {
      e.away = true;
      moment.remove_suffix(std::char_traits<char>::length(kAwaySuffix));
    }
    const auto when = engine::ParseUtc(moment);
    const auto row = engine::json::Parse(text);
    if (!when || !row || !row->is_object() || !member(*row, "gold", e.gold) || !member(*row, "xp", e.xp) ||
        (e.away && !member(*row, "seconds", e.seconds))) {
      engine::log::Warning("income history: row " + key + " cannot be read; left out");
      continue;
    }
    e.t = *when;
    e.unsaved = false;
    entries_.push_back(e);
  }
  // Keys are unique, so a plain sort (which needs no buffer of its own) orders them fully.
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.t != b.t ? a.t < b.t : !a.away && b.away; });
  // Rows over the bound (a day of play), the oldest first, go.
  const size_t before = entries_.size();
  Bound();
  if (entries_.size() != before) engine::log::Debug("income history: oldest rows past a day of play dropped");
}

void IncomeHistory::Save(engine::StoreTables& tables) {
  if (cleared_) {
    tables.Clear(kTable);
    cleared_ = false;
  }
  for (const std::string& key : dropped_) tables.Delete(kTable, key);
  dropped_.clear();
  for (Entry& e : entries_) {
    if (!e.unsaved) continue;
    std::string row = "{\"gold\":" + std::to_string(e.gold) + ",\"xp\":" + std::to_string(e.xp);
    if (e.away) row += ",\"seconds\":" + std::to_string(e.seconds);
    row += "}";
    tables.Put(kTable, KeyOf(e), row);
    e.unsaved = false;
  }
}

std::string IncomeHistory::Json() const {
  std::string out = "{\"minutes\":[";
  bool first = true;
  for (const Entry& e : entries_) {
    if (!first) out += ',';
    first = false;
    out += "{\"t\":\"" + engine::FormatUtc(e.t) + "\",\"gold\":" + std::to_string(e.gold) +
           ",\"xp\":" + std::to_string(e.xp) + ",\"away\":" + (e.away ? "true" : "false");
    if (e.away) out += ",\"seconds\":" + std::to_string(e.seconds);
    out += '}';
  }
  out += "]}";
  return out;
}
