#include "engine/platform/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path& assetsOverride() {
  static std::filesystem::path p;
  return p;
}

std::map<std::string, PictureRef, std::less<>>& pictureCache() {
  static std::map<std::string, PictureRef, std::less<>> cache;
  return cache;
}

// Only plain files are read: opening a FIFO or a device would block or never end.
bool plainFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// Reads the size from a PNG header; false when the file is not a PNG.
bool readPngSize(const std::filesystem::path& file, int& w, int& h) {
  if (!plainFile(file)) return false;
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != sig[i]) return false;
  auto be32 = [&](int at) {
    return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                            (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
  };
  w = be32(16);
  h = be32(20);
  return w > 0 && h > 0;
}

// Resource paths are relative and stay inside the assets folder.
bool safeRelative(std::string_view path) {
  std::filesystem::path p{std::string(path)};
  if (path.empty() || p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// The assets found beside the executable: share/forjaria in the folder above its own, as
// installed (<prefix>/games/forjaria, <prefix>/share/forjaria), or a level or two higher for a
// program deeper in a build folder (whose share/forjaria links to the checkout's assets). A
// build that keeps its assets at one fixed place (the browser's) names it instead.
std::filesystem::path besideExecutable() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.is_absolute()) {
    fs::path up = exe.parent_path();
    for (int level = 0; level < 3 && up.has_relative_path(); ++level) {
      up = up.parent_path();
      if (fs::is_directory(up / "share/forjaria", ec)) return up / "share/forjaria";
    }
  }
#ifdef FORJARIA_ASSETS_DIR
  return FORJARIA_ASSETS_DIR;
#else
  // Not found: the installed place, so that what is missing is named.
  return exe.parent_path().parent_path() / "share/forjaria";
#endif
}

}  // namespace

std::filesystem::path AssetsDir() {
  // A folder chosen in the program (the --assets option, a test) beats the environment.
  if (!assetsOverride().empty()) return assetsOverride();
  if (const char* env = std::getenv("FORJARIA_ASSETS"); env && *env) return env;
  static const std::filesystem::path found = besideExecutable();
  return found;
}

void SetAssetsDir(const std::filesystem::path& dir) {
  assetsOverride() = dir;
  pictureCache().clear();
}

PictureRef LoadPicture(std::string_view path) {
  auto& cache = pictureCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  PictureRef result;
  if (safeRelative(path)) {
    std::filesystem::path file = AssetsDir() / std::string(path);
    if (file.extension() != ".png") file += ".png";
    int w = 0, h = 0;
    if (readPngSize(file, w, h)) result = std::make_shared<Picture>(Picture{std::string(path), file, w, h});
  }
  cache.emplace(std::string(path), result);
  return result;
}

std::optional<std::string> LoadText(std::string_view path) {
  if (!safeRelative(path) || !plainFile(AssetsDir() / std::string(path))) return std::nullopt;
  std::ifstream in(AssetsDir() / std::string(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine
