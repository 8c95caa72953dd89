// The settings screen's list of damaged saves kept aside.
#include "game/services/KeptAside.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// The copies are picked by name and place: a moved store carries the live store's name plus
// ".unreadable-", while an unreadable record sits in the "unreadable" folder.
TEST(KeptAside, ListsMovedStoresAndUnreadableRecordsOnly) {
  const fs::path dir = fs::path(FORJARIA_TEST_TMP) / ("kept-aside-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "unreadable");
  // Of these eight files five must be passed over: the live store, both "-wal" companions, another
  // store's copy and the log.
  for (const char* name :
       {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite.unreadable-20261201T100000Z",
        "prefs.sqlite.unreadable-20261201T100000Z-wal", "prefs.sqlite.unreadable-20261202T100000Z-2",
        "other.sqlite.unreadable-20261201T100000Z", "forjaria.log", "unreadable/jsonStats-20261203T1Z.json"})
    std::ofstream(dir / name) << "x";
  const auto files = KeptAsideFiles(dir / "prefs.sqlite");
  // Comparing vectors checks the order too: moved stores come before records.
  EXPECT_EQ(files, (std::vector<fs::path>{dir / "prefs.sqlite.unreadable-20261201T100000Z",
                                          dir / "prefs.sqlite.unreadable-20261202T100000Z-2",
                                          dir / "unreadable/jsonStats-20261203T1Z.json"}));
  // An empty path gives an empty list, not an exception.
  EXPECT_TRUE(KeptAsideFiles({}).empty());
  EXPECT_TRUE(KeptAsideFiles(dir / "nothing-here" / "prefs.sqlite").empty());
  fs::remove_all(dir);
}

}  // namespace
