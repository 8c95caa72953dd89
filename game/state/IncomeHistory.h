#pragma once
// What the game earned, minute by minute of play, and what each time away brought: the
// income plot's data. It lives in a table of its own beside the saved game (never in it),
// bounded to the last 24 hours of play.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/Clocks.h"

namespace engine {
class StoreTables;
}

class IncomeHistory {
 public:
  /// The table the entries are kept in.
  static constexpr const char* kTable = "income_history";
  /// Minutes of play kept: a day's worth.
  static constexpr size_t kMaxMinutes = 24 * 60;

  struct Entry {
    engine::UtcTime t{};  ///< a minute's start, or the moment a time away began
    uint64_t gold = 0;
    uint64_t xp = 0;  ///< mining and smithing together
    bool away = false;
    int64_t seconds = 0;  ///< time away only
    bool unsaved = true;  ///< changed since the table last got it
  };

  /// Entries oldest first.
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

  /// Adds gains to the minute of play that holds when (a new entry when that minute has
  /// none yet). A moment before the newest entry (a clock set back) counts in the newest.
  void AddPlay(engine::UtcTime when, uint64_t gold, uint64_t xp);
  /// Adds a time away that began at left, lasted seconds and brought gold and xp.
  void AddAway(engine::UtcTime left, int64_t seconds, uint64_t gold, uint64_t xp);
  /// Forgets everything (a deleted game).
  void Clear();

  /// Reads what tables hold; rows it cannot read are skipped, with a log line.
  void Load(const engine::StoreTables& tables);
  /// Writes what changed since the last Load or Save (and drops what fell out of bound).
  void Save(engine::StoreTables& tables);

  /// {"minutes":[{"t":"…","gold":N,"xp":N,"away":false}, …]}, oldest first; an away entry
  /// carries "seconds" too.
  std::string Json() const;

  /// The start of the minute holding t.
  static engine::UtcTime MinuteOf(engine::UtcTime t);

 private:
  static std::string KeyOf(const Entry& e);
  void Bound();

  std::vector<Entry> entries_;
  std::vector<std::string> dropped_;  // keys fallen out of bound since the last save
  bool cleared_ = false;
};
