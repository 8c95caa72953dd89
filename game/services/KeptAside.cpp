/*
 * Builds one sorted list from two places: the store's own folder, filtered by name, and its
 * "unreadable" subfolder, where every regular file counts.
 */
#include "game/services/KeptAside.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool isCompanion(const std::string& name) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string s(suffix);
    // The name must be longer than the suffix: "a-wal" is a companion, a file called just "-wal"
    // is not.
    if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) return true;
  }
  return false;
}
}  // namespace

std::vector<fs::path> KeptAsideFiles(const fs::path& storePath) {
  std::vector<fs::path> out;
  if (storePath.empty()) return out;
  const fs::path folder = storePath.has_parent_path() ? storePath.parent_path() : fs::path(".");
  const std::string prefix = storePath.filename().string() + ".unreadable-";
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) == 0 && !isCompanion(name)) out.push_back(it->path());
  }
  const fs::path records = folder / "unreadable";
  // A folder that does not exist sets ec, which ends the loop before its first step.
  for (fs::directory_iterator it(records, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) out.push_back(it->path());
  // Directory iteration has no set order.
  std::sort(out.begin(), out.end());
  return out;
}
