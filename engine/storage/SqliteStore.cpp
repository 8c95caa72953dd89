#include "engine/storage/SqliteStore.h"

#include <sqlite3.h>

#include <string_view>

#include "engine/platform/Log.h"
#include "engine/storage/GroupedStore.h"
#include "engine/storage/StoreFaults.h"
#include "engine/storage/StoreTables.h"

namespace engine {
namespace {

// A key as it goes into a log line: keys are ours, but a long or odd one must not flood it.
std::string Shown(std::string_view key) {
  constexpr size_t kLimit = 80;
  std::string out = "\"";
  out.append(key.substr(0, kLimit));
  if (key.size() > kLimit) out += "...";
  return out + "\"";
}

class Connection {
 public:
  explicit Connection(sqlite3* db) : db_(db) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { sqlite3_close_v2(db_); }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_;
};

// A statement prepared once and kept for the life of its store.
class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }
  int Prepare(sqlite3* db, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// One run of a cached statement; resets it on the way out so the next run starts clean.
class Run {
 public:
  explicit Run(const Statement& statement) : stmt_(statement.get()) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Run& Text(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, and an empty view may carry one.
    const char* data = text.data() ? text.data() : "";
    Keep(sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
  }
  Run& Int(int index, int64_t value) {
    Keep(sqlite3_bind_int64(stmt_, index, value));
    return *this;
  }
  int Step() { return bindError_ != SQLITE_OK ? bindError_ : sqlite3_step(stmt_); }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  void Keep(int rc) {
    if (bindError_ == SQLITE_OK) bindError_ = rc;
  }
  sqlite3_stmt* stmt_;
  int bindError_ = SQLITE_OK;
};

// Texts may hold any bytes, NULs included: take them by length.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

class SqliteStore final : public GroupedStore {
 public:
  SqliteStore(sqlite3* db, std::filesystem::path path) : connection_(db), path_(std::move(path)) {}

  ~SqliteStore() override {
    if (Depth() > 0) log::Warning("store: closed inside a save moment; its writes are dropped");
  }

  sqlite3* db() const { return connection_.get(); }

  int Prepare() {
    sqlite3* d = db();
    int rc = get_.Prepare(d, "SELECT value FROM prefs WHERE key = ?1");
    if (rc == SQLITE_OK)
      rc = set_.Prepare(d,
                        "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (rc == SQLITE_OK) rc = delete_.Prepare(d, "DELETE FROM prefs WHERE key = ?1");
    if (rc == SQLITE_OK) rc = deleteAll_.Prepare(d, "DELETE FROM prefs");
    if (rc == SQLITE_OK) rc = entries_.Prepare(d, "SELECT key, value FROM prefs ORDER BY key");
    return rc;
  }

  void SetString(std::string_view key, std::string_view value) override {
    Run run(set_);
    run.Text(1, key).Text(2, value);
    Finish(run, "set", key);
  }

  std::string GetString(std::string_view key, std::string_view def) const override {
    Run run(get_);
    run.Text(1, key);
    const int rc = run.Step();
    if (rc == SQLITE_ROW) {
      const int type = sqlite3_column_type(run.get(), 0);
      if (type == SQLITE_TEXT) return ColumnText(run.get(), 0);
      if (IsOtherKind(type)) {
        NoteOtherKind(key, type);
        return ColumnText(run.get(), 0);
      }
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key, rc);
    return std::string(def);
  }

  void SetInt(std::string_view key, int64_t value) override {
    Run run(set_);
    run.Text(1, key).Int(2, value);
    Finish(run, "set", key);
  }

  int64_t GetInt(std::string_view key, int64_t def) const override {
    Run run(get_);
    run.Text(1, key);
    const int rc = run.Step();
    if (rc == SQLITE_ROW && sqlite3_column_type(run.get(), 0) == SQLITE_INTEGER)
      return sqlite3_column_int64(run.get(), 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key, rc);
    return def;
  }

  bool HasKey(std::string_view key) const override {
    Run run(get_);
    run.Text(1, key);
    const int rc = run.Step();
    if (rc == SQLITE_ROW) return sqlite3_column_type(run.get(), 0) != SQLITE_NULL;
    if (rc != SQLITE_DONE) LogFailure("read", key, rc);
    return false;
  }

  void DeleteKey(std::string_view key) override {
    Run run(delete_);
    run.Text(1, key);
    Finish(run, "delete", key);
  }

  void DeleteAll() override {
    Run run(deleteAll_);
    Finish(run, "delete", "(every key)");
  }

  std::vector<PrefEntry> Entries() const override {
    std::vector<PrefEntry> out;
    Run run(entries_);
    int rc;
    while ((rc = run.Step()) == SQLITE_ROW) {
      sqlite3_stmt* s = run.get();
      std::string key = ColumnText(s, 0);
      const int type = sqlite3_column_type(s, 1);
      if (type == SQLITE_INTEGER) {
        out.push_back({std::move(key), sqlite3_column_int64(s, 1)});
      } else if (type == SQLITE_TEXT || IsOtherKind(type)) {
        out.push_back({std::move(key), ColumnText(s, 1)});
      }
    }
    if (rc != SQLITE_DONE) LogFailure("list", "(every key)", rc);
    return out;
  }

  // SQLite's ":memory:" names no file: such a store lives in memory like the plain one.
  std::filesystem::path Location() const override { return path_ == ":memory:" ? std::filesystem::path() : path_; }
  std::unique_ptr<StoreTables> OwnTables() const override { return OpenSqliteTables(db()); }

  void Checkpoint() override {
    if (Depth() > 0) return;  // the log cannot be folded back while a moment is open
    const int rc = sqlite3_wal_checkpoint_v2(db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) LogFailure("checkpoint", "(every key)", rc);
  }

 protected:
  void OpenGroup() override {
    if (Exec("BEGIN IMMEDIATE") != SQLITE_OK)
      log::Error("store: could not start a save moment; its writes land one by one");
  }

  void CloseGroup(bool keep) override {
    if (sqlite3_get_autocommit(db())) {
      // BEGIN failed earlier, or SQLite ended the transaction on an error: nothing is pending.
      if (!keep) log::Error("store: a save moment could not be dropped: its writes already landed");
      return;
    }
    if (keep) {
      const int rc = Exec("COMMIT");
      if (rc == SQLITE_OK) return;
      CloseFailed(Reason(rc));
      // On a full disk or an I/O error SQLite has already rolled the moment back itself:
      // a second rollback would only fail.
      if (sqlite3_get_autocommit(db())) return;
    }
    Exec("ROLLBACK");
  }

 private:
  // The store writes texts and integers only; a BLOB or a REAL comes from another hand
  // (a tool, an old build). Its bytes are read as a text: a readable save is restored, and
  // anything else is kept aside by the restore like any unreadable text, never read as absent.
  static bool IsOtherKind(int type) { return type == SQLITE_BLOB || type == SQLITE_FLOAT; }
  void NoteOtherKind(std::string_view key, int type) const {
    log::Warning("store: " + Shown(key) + " holds " + (type == SQLITE_BLOB ? "a BLOB" : "a REAL") +
                 " where a text or an integer belongs; its bytes are read as a text");
  }

  // SQLite's result code, the failure logged.
  int Exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db(), sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      log::Error(std::string("store: ") + sql + " failed: " + (message ? message : sqlite3_errstr(rc)));
      sqlite3_free(message);
    }
    return rc;
  }

  static std::string Reason(int rc) { return SqliteWriteProblem(rc); }

  // A write error never reaches the game; inside a save moment it spoils the moment, so
  // the store keeps the previous whole save rather than a part of this one.
  void Finish(Run& run, const char* what, std::string_view key) {
    const int rc = run.Step();
    if (rc == SQLITE_DONE) return;
    LogFailure(what, key, rc);
    if (Depth() == 0) return;
    SpoilGroup(Reason(rc));
    // SQLite rolls back by itself on some errors; keep the rest of the moment together.
    if (sqlite3_get_autocommit(db())) OpenGroup();
  }

  void LogFailure(const char* what, std::string_view key, int rc) const {
    log::Error(std::string("store: could not ") + what + " " + Shown(key) + ": " + sqlite3_errmsg(db()) + " (code " +
               std::to_string(rc) + ")");
  }

  // Declared first so that it closes after every statement is finalized.
  Connection connection_;
  std::filesystem::path path_;
  Statement get_, set_, delete_, deleteAll_, entries_;
};

// The first column of the first row of sql, or the error.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      out = text ? text : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      out.clear();
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

// Stores of the first builds keep their rows inside the tree of keys (WITHOUT ROWID).
// Every lookup there compares the key against whole rows, and a save's rows are long
// texts over many pages each, so such a store moves once, in one transaction, to a table
// of rows beside an index of keys. Should the move fail the store stays as it was, and
// works as before.
int UseRowTable(sqlite3* db) {
  std::string sql;
  const int rc = QueryText(db, "SELECT upper(sql) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", sql);
  if (rc != SQLITE_OK || sql.find("WITHOUT ROWID") == std::string::npos) return rc;
  constexpr const char* kMove =
      "BEGIN IMMEDIATE; DROP TABLE IF EXISTS prefs_rows; "
      "CREATE TABLE prefs_rows(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); "
      "INSERT INTO prefs_rows(key, value) SELECT key, value FROM prefs; DROP TABLE prefs; "
      "ALTER TABLE prefs_rows RENAME TO prefs; COMMIT";
  char* message = nullptr;
  if (sqlite3_exec(db, kMove, nullptr, nullptr, &message) == SQLITE_OK) {
    log::Info("store: moved to a table of rows");
    return SQLITE_OK;
  }
  log::Warning(std::string("store: could not move to a table of rows (") + (message ? message : "?") +
               "); it stays as it was");
  sqlite3_free(message);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return SQLITE_OK;
}

// Runs the checks a store file must pass before the game trusts it. They only read until
// the file has passed, so a file that fails is left exactly as it was found.
int Check(SqliteStore& store, SqliteSync sync, std::string& problem, bool& foreign) {
  sqlite3* db = store.db();
  std::string answer;
  // The first touch of the file: one that is not a database fails here.
  int rc = QueryText(db, "PRAGMA quick_check", answer);
  if (rc != SQLITE_OK) return rc;
  if (answer != "ok") {
    problem = "integrity check: " + answer;
    return SQLITE_CORRUPT;
  }
  rc = QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", answer);
  if (rc != SQLITE_OK) return rc;
  const bool hasTable = answer != "0";
  if (!hasTable) {
    // Someone else's database (a mistyped --store): adding our table to it would harm it.
    rc = QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", answer);
    if (rc != SQLITE_OK) return rc;
    if (answer != "0") {
      foreign = true;
      problem = "it holds " + answer + " tables, none of them the game's";
      return SQLITE_ERROR;
    }
  }
  // A table of another shape fails to prepare our statements: not ours either.
  if (hasTable && (rc = store.Prepare()) != SQLITE_OK) {
    if ((rc & 0xff) == SQLITE_ERROR) {
      foreign = true;
      problem = std::string("its table \"prefs\" is not the game's (") + sqlite3_errmsg(db) + ")";
    }
    return rc;
  }
  if (hasTable && (rc = QueryText(db, "SELECT count(*) FROM prefs", answer)) != SQLITE_OK) return rc;

  rc = QueryText(db, "PRAGMA journal_mode=WAL", answer);
  if (rc != SQLITE_OK) return rc;
  if (answer != "wal") log::Warning("store: write-ahead log not available here (journal mode " + answer + ")");
  rc = sqlite3_exec(db, sync == SqliteSync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr,
                    nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  if (hasTable) return UseRowTable(db);
  rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  return store.Prepare();
}

// SQLite opens whatever is at a path; a FIFO there blocks the first read for ever.
std::string NotAFile(const std::filesystem::path& path) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::path p = path;
    p += suffix;
    std::error_code ec;
    const auto status = std::filesystem::status(p, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
      return p.string() + " is not a regular file";
  }
  return "";
}

}  // namespace

std::string SqliteWriteProblem(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return "no space left on the disk";
    case SQLITE_READONLY:
      return "the store is read-only";
    case SQLITE_IOERR:
      return "the disk reported an error";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program holds the store locked";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "the store may not be written";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the store file is damaged";
    default:
      return sqlite3_errstr(rc);
  }
}

bool SqliteOpenError::InUse() const { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }
bool SqliteOpenError::Damaged() const { return !foreign && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT); }

std::unique_ptr<PrefStore> TryOpenSqliteStore(const std::filesystem::path& path, SqliteSync sync,
                                              SqliteOpenError* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // A folder that cannot be made shows up as the open failing below.
  if (std::string odd = NotAFile(path); !odd.empty()) {
    if (error) *error = {SQLITE_CANTOPEN, std::move(odd)};
    return nullptr;
  }

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, StoreVfsName());
  auto store = std::make_unique<SqliteStore>(raw, path);
  std::string problem;
  bool foreign = false;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(raw, 2000);
    rc = Check(*store, sync, problem, foreign);
  }
  if (rc == SQLITE_OK) return store;

  if (raw) {
    if (problem.empty()) problem = sqlite3_errmsg(raw);
    // Leave a bad file exactly as it was found: no checkpoint into it on close.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  } else {
    problem = sqlite3_errstr(rc);
  }
  if (error) *error = {rc & 0xff, problem, foreign};
  return nullptr;
}

}  // namespace engine
