#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // Services and some launchers start us without HOME.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DefaultStorePath() {
  const std::filesystem::path inside = std::filesystem::path("forjaria") / "prefs.sqlite";
  // The XDG rules say a relative value is to be ignored.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::filesystem::path(data) / inside;
  const std::filesystem::path home = HomeFolder();
  if (home.empty()) {
    log::Warning("store: no home folder; keeping the store in the current folder");
    return inside;
  }
  return home / ".local" / "share" / inside;
}

}  // namespace engine
