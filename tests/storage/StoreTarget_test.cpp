// What --store may name: a file, or a place where one can be made. A folder or a device
// named by mistake is refused, and never moved aside.

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/platform/Log.h"
#include "engine/storage/PrefStore.h"

namespace {

TEST(StoreTarget, OnlyAFileOrAPlaceForOneCanHoldTheStore) {
  TempFolder dir;
  std::ofstream(dir / "prefs.sqlite") << "";
  std::ofstream(dir / "plain") << "x";
  std::filesystem::create_directories(dir / "saves");
  struct Case {
    std::filesystem::path path;
    const char* problem;  // "" when the path is fine
  } cases[] = {
      {dir / "prefs.sqlite", ""},
      {dir / "new" / "deeper" / "prefs.sqlite", ""},
      {dir / "saves", "is a folder"},
      {dir.path() / "saves" / "", "names a folder"},
      {dir / "plain" / "prefs.sqlite", "is not a folder"},
      {"/dev/null", "is not a regular file"},
      {"", "no path"},
  };
  for (const Case& c : cases) {
    const std::string problem = engine::StorePathProblem(c.path);
    if (*c.problem == '\0')
      EXPECT_EQ(problem, "") << c.path;
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
  }
}

TEST(StoreTarget, AFolderGivenAsTheStoreIsNeverMovedAside) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "saves");
  std::ofstream(dir / "saves" / "mine.txt") << "keep";
  engine::log::SetStderr(false);
  EXPECT_THROW(engine::OpenSqliteStore(dir / "saves"), engine::StoreRefused);
  engine::log::SetStderr(true);
  EXPECT_TRUE(std::filesystem::exists(dir / "saves" / "mine.txt"));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1) << "nothing beside the folder: it was not renamed";
}

}  // namespace
