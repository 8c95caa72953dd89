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

namespace engine {

std::string StorePathProblem(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return "no path given";
  if (!path.has_filename()) return "names a folder, not a file";
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (fs::is_directory(st)) return "is a folder, not a file";
  if (fs::exists(st) && !fs::is_regular_file(st)) return "is not a regular file";
  // The nearest part of the path that exists must be a folder to hold the file.
  for (fs::path up = path.parent_path(); !up.empty(); up = up.parent_path()) {
    const fs::file_status s = fs::status(up, ec);
    if (fs::exists(s)) {
      if (!fs::is_directory(s)) return up.string() + " is not a folder";
      break;
    }
    if (up == up.parent_path()) break;
  }
  return "";
}

}  // namespace engine
