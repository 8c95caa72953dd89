// Opening the store without ever losing a player's file: a file we cannot use is moved
// aside for a human to look at, and the game starts with a new store.

#include <ctime>
#include <optional>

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

// Moves the file and its companions aside; the new place, or nullopt when something
// could not be moved (then nothing may be created at path).
std::optional<fs::path> MoveAside(const fs::path& path) {
  const fs::path aside = AsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    log::Error("store: could not move " + path.string() + " aside: " + ec.message());
    return std::nullopt;
  }
  for (const char* companion : kCompanions) {
    const fs::path from = Sibling(path, companion);
    if (!Present(from)) continue;
    fs::rename(from, Sibling(aside, companion), ec);
    if (ec) {
      log::Error("store: could not move " + from.string() + " aside: " + ec.message());
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace

std::unique_ptr<PrefStore> OpenSqliteStore(const fs::path& path) { return OpenSqliteStore(path, SqliteSync::Full); }

std::unique_ptr<PrefStore> OpenSqliteStore(const fs::path& path, SqliteSync sync) {
  SqliteOpenError error;
  if (auto store = TryOpenSqliteStore(path, sync, &error)) return store;

  // A file held by another copy of the game is not broken: leave it alone. Only a file is
  // ever moved aside, never a folder or a device someone named by mistake.
  std::error_code ec;
  if (Present(path) && !error.InUse() && fs::is_regular_file(path, ec)) {
    if (const auto aside = MoveAside(path)) {
      log::Warning("store: " + path.string() + " could not be read as a store (" + error.message +
                   "); it was kept as " + aside->string() + " and a new store started");
      if (auto store = TryOpenSqliteStore(path, sync, &error)) return store;
    }
  }
  log::Error("store: cannot open a store at " + path.string() + " (" + error.message +
             "); using a store in memory, nothing will be saved this session");
  return OpenMemoryStore();
}

}  // namespace engine
