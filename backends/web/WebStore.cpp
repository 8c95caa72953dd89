/*
 * Opens a named SQLite save file under /save and leaves syncing it to functions that the page's
 * JavaScript keeps on Module. OpenStore publishes the file's path there once the open has
 * succeeded, and the two sync calls only forward to those functions.
 */
#include "backends/web/WebStore.h"

#include <emscripten.h>

#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreLock.h"

namespace web {

// The name becomes part of a file path, so dots and slashes are refused: "slot-1" passes, "a/b"
// does not.
bool GoodStoreName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

// A null result comes with problem filled in. An unreadable save is not a failure: it is logged
// and a store is still returned.
std::unique_ptr<engine::PrefStore> OpenStore(const std::string& name, std::string& problem) {
  if (!GoodStoreName(name)) {
    problem = "store names are 1 to 64 letters, digits, - or _";
    return nullptr;
  }
  const std::string path = "/save/" + name + ".sqlite";
  try {
    engine::SqliteOpened opened = engine::OpenSqliteStoreReporting(path, engine::SqliteSync::Full);
    if (!opened.movedAside.empty())
      engine::log::Warning("the saved game could not be read (" + opened.reason + "); it was kept as " +
                           opened.movedAside.string() + " and a new game started");
    EM_ASM({ Module.forjariaStoreFile = UTF8ToString($0); }, path.c_str());
    return std::move(opened.store);
  } catch (const std::exception& e) {
    problem = e.what();
    return nullptr;
  }
}

void SyncStoreIfChanged() {
  // Does nothing while the page has not set forjariaSync.
  EM_ASM({
    if (Module.forjariaSync) Module.forjariaSync(false);
  });
}

void SyncStoreThenExit(int code) {
  // Called without a check, so the page must have set forjariaSyncThenExit beforehand.
  EM_ASM({ Module.forjariaSyncThenExit($0); }, code);
}

}  // namespace web
