// Tables written during a save moment of the SQLite store share its connection: they land
// with the moment or drop with it (a connection of their own would wait for the moment's
// write lock, and fail).

#include <gtest/gtest.h>

#include <stdexcept>

#include "TempFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreTables.h"

namespace {

TEST(StoreTablesInASaveMoment, LandOrDropWithItAtOnce) {
  TempFolder folder;
  auto store = engine::OpenSqliteStore(folder / "prefs.sqlite");
  auto tables = engine::OpenStoreTables(*store);
  {
    engine::SaveMoment moment(*store);
    store->SetString("jsonStats", "{}");
    tables->Put("leaderboards", "gold", "1");
  }
  try {
    engine::SaveMoment moment(*store);
    store->SetString("jsonStats", "{\"gold\":2}");
    tables->Put("leaderboards", "gold", "2");
    throw std::runtime_error("a save that fails half way");
  } catch (const std::runtime_error&) {
  }
  // A second connection would have waited for the moment's lock, then failed.
  EXPECT_EQ(tables->Get("leaderboards", "gold"), "1");
  EXPECT_EQ(store->GetString("jsonStats"), "{}");
  tables.reset();
  store.reset();
  auto reopened = engine::OpenSqliteStore(folder / "prefs.sqlite");
  EXPECT_EQ(engine::OpenStoreTables(*reopened)->Get("leaderboards", "gold"), "1");
}

}  // namespace
