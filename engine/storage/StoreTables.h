#pragma once
// Tables of their own beside the preference keys, in the store's database (backups of the
// game, leaderboards): rows of text under text keys. Listing the preferences or exporting
// the game leaves them out, and deleting every key leaves them be.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/PrefStore.h"

struct sqlite3;

namespace engine {

class StoreTables {
 public:
  virtual ~StoreTables() = default;
  /// Stores value under key in table (made on first use), replacing what was there: "" when
  /// it landed, else why not in a few words ("no space left on the disk", ...), logged too.
  virtual std::string Put(std::string_view table, std::string_view key, std::string_view value) = 0;
  /// The value under key, if any.
  virtual std::optional<std::string> Get(std::string_view table, std::string_view key) const = 0;
  /// Every row of table as (key, value), in ascending key order.
  virtual std::vector<std::pair<std::string, std::string>> Rows(std::string_view table) const = 0;
  /// The keys of table's rows, in ascending order (without reading their values).
  virtual std::vector<std::string> Keys(std::string_view table) const = 0;
  /// Removes one row; an absent one is fine.
  virtual void Delete(std::string_view table, std::string_view key) = 0;
  /// Removes every row of table.
  virtual void Clear(std::string_view table) = 0;
};

/// A table name is a plain identifier of ours: lower-case letters, digits and "_", starting
/// with a letter, at most 32 characters. Others are refused (they would go into SQL text).
bool ValidTableName(std::string_view name);

/// The tables of store: in its SQLite file when it has one (on the store's own connection
/// when it lends it, so that writes made during a save moment land or drop with it, else
/// through a connection of their own), else held in memory. Calls with an invalid table
/// name do nothing (reads give none).
std::unique_ptr<StoreTables> OpenStoreTables(const PrefStore& store);

/// Tables on an open SQLite connection that the caller keeps open for their life.
std::unique_ptr<StoreTables> OpenSqliteTables(sqlite3* db);

}  // namespace engine
