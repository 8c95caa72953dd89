// Opening the store without ever losing a player's file: a file SQLite finds damaged is
// moved aside for a human to look at and the game starts with a new store; a file that is
// only out of reach (disk full, permissions, another program's) is left alone and refused.

#include <ctime>
#include <optional>

#include <sqlite3.h>

#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The files SQLite keeps next to a database; they belong to it and move with it. A stale
// log left behind could be replayed into the new store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool Present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

fs::path Sibling(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += std::string(suffix);
  return out;
}

// A free name "<path>.unreadable-<stamp>", numbered when the same second was taken.
fs::path AsideName(const fs::path& path) {
  const fs::path base = Sibling(path, ".unreadable-" + UtcStamp());
  fs::path name = base;
  for (int n = 2; Present(name) || Present(Sibling(name, "-wal")); ++n) name = Sibling(base, "-" + std::to_string(n));
  return name;
}

// Moves the file and its companions aside and returns the new place; StoreRefused when
// something could not be moved (then nothing may be created at path: a stale log left
// there would be replayed into the new store).
fs::path MoveAside(const fs::path& path, const std::string& reason) {
  const fs::path aside = AsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec)
    throw StoreRefused("the store " + path.string() + " cannot be read (" + reason + ") and cannot be moved aside (" +
                       ec.message() + "); move it away by hand to start a new game");
  for (const char* companion : kCompanions) {
    const fs::path from = Sibling(path, companion);
    if (!Present(from)) continue;
    fs::rename(from, Sibling(aside, companion), ec);
    if (ec)
      throw StoreRefused("the store " + path.string() + " cannot be read (" + reason + "); it was moved to " +
                         aside.string() + " but " + from.string() + " cannot follow it (" + ec.message() +
                         "); move that by hand too");
  }
  return aside;
}

// What the player reads when the store is refused: what is wrong, then what to do.
std::string Refusal(const fs::path& path, const SqliteOpenError& error) {
  const std::string where = path.string();
  if (error.foreign)
    return where + " is a database of another program (" + error.message +
           "); the game leaves it alone: choose another file with --store";
  std::string advice;
  switch (error.code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      advice = "close the program that holds it locked and start again";
      break;
    case SQLITE_FULL:
      advice = "free some disk space and start again";
      break;
    case SQLITE_READONLY:
      advice = "make the file and its folder writable, or choose another store with --store";
      break;
    case SQLITE_IOERR:
      advice = "check the disk, then start again";
      break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      advice = "make the store and its -wal and -shm plain files you may read and write";
      break;
    default:
      advice = "fix that and start again";
      break;
  }
  return "cannot use the store " + where + " (" + error.message + "); it was left as it is: " + advice;
}

}  // namespace

std::unique_ptr<PrefStore> OpenSqliteStore(const fs::path& path) { return OpenSqliteStore(path, SqliteSync::Full); }

std::unique_ptr<PrefStore> OpenSqliteStore(const fs::path& path, SqliteSync sync) {
  return OpenSqliteStoreReporting(path, sync).store;
}

SqliteOpened OpenSqliteStoreReporting(const fs::path& path, SqliteSync sync) {
  SqliteOpenError error;
  if (auto store = TryOpenSqliteStore(path, sync, &error)) return {std::move(store), {}, {}};
  // Only a file is ever moved aside, never a folder or a device someone named by mistake.
  std::error_code ec;
  if (!error.Damaged() || !fs::is_regular_file(path, ec)) throw StoreRefused(Refusal(path, error));

  const fs::path aside = MoveAside(path, error.message);
  log::Warning("store: " + path.string() + " could not be read as a store (" + error.message + "); it was kept as " +
               aside.string() + " and a new store started");
  SqliteOpenError again;
  if (auto store = TryOpenSqliteStore(path, sync, &again)) return {std::move(store), aside, error.message};
  throw StoreRefused("the store " + path.string() + " could not be read and was kept as " + aside.string() +
                     ", but no new store can be started there: " + Refusal(path, again));
}

}  // namespace engine
