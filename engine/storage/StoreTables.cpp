/*
 * Stores rows of text in named tables behind one interface, either in a SQLite file or in nested
 * maps in memory. OpenStoreTables chooses: tables the store itself provides come first, then a
 * connection of their own to its file, then memory. In the SQLite form a write goes through Exec,
 * which reports and logs failures, and a read goes through Query, which hands rows to a callback.
 * Table names become part of the SQL text, so ValidTableName has to pass before a statement is
 * built from one.
 */
#include "engine/storage/StoreTables.h"

#include <sqlite3.h>

#include <map>

#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreFaults.h"

namespace engine {

bool ValidTableName(std::string_view name) {
  // The empty test comes first because name[0] needs a character. "best_2" passes, "2_best" fails
  // on its first character.
  if (name.empty() || name.size() > 32 || name[0] < 'a' || name[0] > 'z') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

namespace {

std::string RefusedName() {
  log::Warning("store tables: refused table name");
  return "the table name is refused";
}

class MemoryTables final : public StoreTables {
 public:
  std::string Put(std::string_view table, std::string_view key, std::string_view value) override {
    if (!ValidTableName(table)) return RefusedName();
    tables_[std::string(table)][std::string(key)] = std::string(value);
    return "";
  }
  std::optional<std::string> Get(std::string_view table, std::string_view key) const override {
    auto t = tables_.find(table);
    if (t == tables_.end()) return std::nullopt;
    auto r = t->second.find(key);
    if (r == t->second.end()) return std::nullopt;
    return r->second;
  }
  std::vector<std::pair<std::string, std::string>> Rows(std::string_view table) const override {
    auto t = tables_.find(table);
    if (t == tables_.end()) return {};
    return {t->second.begin(), t->second.end()};
  }
  std::vector<std::string> Keys(std::string_view table) const override {
    std::vector<std::string> out;
    for (auto& [k, v] : Rows(table)) out.push_back(k);
    return out;
  }
  void Delete(std::string_view table, std::string_view key) override {
    if (auto t = tables_.find(table); t != tables_.end())
      if (auto r = t->second.find(key); r != t->second.end()) t->second.erase(r);
  }
  void Clear(std::string_view table) override {
    if (auto t = tables_.find(table); t != tables_.end()) t->second.clear();
  }

 private:
  // std::less<> lets find take a string_view without building a string, and the map's order gives
  // Rows its ascending keys.
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
};

// Tables in the store's file. Names are checked identifiers; keys and values are always
// bound parameters.
class SqliteTables final : public StoreTables {
 public:
  SqliteTables(sqlite3* db, bool owned) : db_(db), owned_(owned) {}
  ~SqliteTables() override {
    if (owned_) sqlite3_close_v2(db_);
  }

  std::string Put(std::string_view table, std::string_view key, std::string_view value) override {
    // Ensure must come first: it refuses a bad name before the SQL is built and creates the table
    // the insert needs.
    if (std::string problem = Ensure(table); !problem.empty()) return problem;
    return Exec(table,
                "INSERT INTO \"" + Name(table) +
                    "\"(key, value) VALUES(?1, ?2) "
                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                key, value);
  }
  std::optional<std::string> Get(std::string_view table, std::string_view key) const override {
    if (!Exists(table)) return std::nullopt;
    std::optional<std::string> out;
    Query("SELECT value FROM \"" + Name(table) + "\" WHERE key = ?1", key,
          [&](sqlite3_stmt* s) { out = Column(s, 0); });
    return out;
  }
  std::vector<std::pair<std::string, std::string>> Rows(std::string_view table) const override {
    std::vector<std::pair<std::string, std::string>> out;
    if (!Exists(table)) return out;
    Query("SELECT key, value FROM \"" + Name(table) + "\" ORDER BY key", std::nullopt,
          [&](sqlite3_stmt* s) { out.emplace_back(Column(s, 0), Column(s, 1)); });
    return out;
  }
  std::vector<std::string> Keys(std::string_view table) const override {
    std::vector<std::string> out;
    if (!Exists(table)) return out;
    Query("SELECT key FROM \"" + Name(table) + "\" ORDER BY key", std::nullopt,
          [&](sqlite3_stmt* s) { out.push_back(Column(s, 0)); });
    return out;
  }
  void Delete(std::string_view table, std::string_view key) override {
    // The result is dropped here because Exec has already logged a failure.
    if (Exists(table)) (void)Exec(table, "DELETE FROM \"" + Name(table) + "\" WHERE key = ?1", key, std::nullopt);
  }
  void Clear(std::string_view table) override {
    if (Exists(table)) (void)Exec(table, "DELETE FROM \"" + Name(table) + "\"", std::nullopt, std::nullopt);
  }

 private:
  // The prefix keeps clear of the names SQLite reserves: "sqlite_a" becomes "t_sqlite_a".
  static std::string Name(std::string_view table) { return "t_" + std::string(table); }
  static std::string Column(sqlite3_stmt* s, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    // The byte count is asked for after the text, so it measures the UTF-8 form, and it keeps any
    // zero bytes inside the value. NULL reads as an empty string.
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, i))) : std::string();
  }
  bool Exists(std::string_view table) const {
    if (!ValidTableName(table)) return false;
    bool found = false;
    Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", Name(table),
          [&](sqlite3_stmt*) { found = true; });
    return found;
  }
  std::string Ensure(std::string_view table) {
    if (!ValidTableName(table)) return RefusedName();
    return Exec(table, "CREATE TABLE IF NOT EXISTS \"" + Name(table) + "\"(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                std::nullopt, std::nullopt);
  }
  static void Bind(sqlite3_stmt* s, int i, std::optional<std::string_view> v) {
    // An absent v binds nothing, for statements with fewer parameters. An empty view may have a
    // null pointer, which SQLite would take as NULL and the NOT NULL column would refuse, hence
    // the "". SQLITE_TRANSIENT makes SQLite copy the bytes.
    if (v) sqlite3_bind_text64(s, i, v->data() ? v->data() : "", v->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  // "" when the statement ran, else why not (logged).
  std::string Exec(std::string_view table, const std::string& sql, std::optional<std::string_view> a,
                   std::optional<std::string_view> b) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      Bind(s, 1, a);
      Bind(s, 2, b);
      rc = sqlite3_step(s);
    }
    if (rc == SQLITE_DONE || rc == SQLITE_OK) {
      sqlite3_finalize(s);
      return "";
    }
    // A plain SQL error here is a table of another shape than ours: SQLite's message says which.
    const std::string problem = (rc & 0xff) == SQLITE_ERROR ? sqlite3_errmsg(db_) : SqliteWriteProblem(rc);
    // Finalized after the message is copied, since later calls on the connection can change what
    // sqlite3_errmsg returns.
    sqlite3_finalize(s);
    log::Error("store tables: " + std::string(table) + ": " + problem + " (code " + std::to_string(rc) + ")");
    return problem;
  }
  template <class F>
  void Query(const std::string& sql, std::optional<std::string_view> a, F&& row) const {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK) {
      Bind(s, 1, a);
      while (sqlite3_step(s) == SQLITE_ROW) row(s);
    }
    // Also reached when preparing failed: s is then null, which sqlite3_finalize ignores.
    sqlite3_finalize(s);
  }

  sqlite3* db_;
  // Whether the destructor closes db_; false for a connection lent through OpenSqliteTables.
  bool owned_;
};

}  // namespace

std::unique_ptr<StoreTables> PrefStore::OwnTables() const { return nullptr; }

std::unique_ptr<StoreTables> OpenSqliteTables(sqlite3* db) { return std::make_unique<SqliteTables>(db, false); }

std::unique_ptr<StoreTables> OpenStoreTables(const PrefStore& store) {
  if (auto own = store.OwnTables()) return own;
  const std::filesystem::path file = store.Location();
  if (!file.empty()) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, StoreVfsName()) == SQLITE_OK) {
      // Another connection may hold the file's lock; SQLite retries for up to 2000 ms before it
      // reports busy.
      sqlite3_busy_timeout(db, 2000);
      sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
      return std::make_unique<SqliteTables>(db, true);
    }
    // A failed open usually still returns a handle that has to be closed; closing null does
    // nothing.
    sqlite3_close_v2(db);
    log::Error("store tables: cannot open " + file.string() + "; kept in memory for this run");
  }
  return std::make_unique<MemoryTables>();
}

}  // namespace engine
