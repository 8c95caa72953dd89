// A row of the backups table, as a player's store brings it in: it lists, and its restore
// either refuses it with a reason, the game in play untouched, or brings in exactly the
// keys it holds, on which the game then starts.
#include <map>
#include <string>

#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreTables.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Backups.h"
#include "game/state/KeepAside.h"
#include "game/state/SaveText.h"
#include "tests/fuzz/Harness.h"

namespace {

std::map<std::string, engine::PrefValue> Keys(const engine::PrefStore& store) {
  std::map<std::string, engine::PrefValue> out;
  for (engine::PrefEntry& e : store.Entries()) out.emplace(std::move(e.key), std::move(e.value));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string row(fuzz::Text(data, size));
  SetKeepAsideSink([](std::string_view, std::string_view) {});  // kept texts are not written out
  engine::SqliteOpenError error;
  auto store = engine::TryOpenSqliteStore(":memory:", engine::SqliteSync::Normal, &error);
  if (!store) fuzz::Finding("no SQLite store in memory: " + error.message);
  engine::World world;
  world.GetClocks().SetManualRealTime(true);
  world.GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
  world.SetStore(std::move(store));
  // The game in play, and the row as the oldest of two generations.
  world.Store().SetString("jsonStats", R"({"gold":77,"miningLvl":3,"lastUpdate":"20"})");
  world.Tables().Put(Backups::kTable, "0000000000000001", row);
  RegisterGameScenes(world);
  if (!world.LoadSceneNow("MainScene")) fuzz::Finding("no MainScene");
  world.Step(0.25);

  if (!engine::json::Parse(Backups::ListJson(world))) fuzz::Finding("the list of backups is not JSON");
  if (Backups::List(world).size() != 1) fuzz::Finding("the row is not listed");
  const auto before = Keys(world.Store());
  std::string why;
  if (!Backups::Restore(world, 1, true, &why)) {
    if (why.empty() || why.find('\n') != std::string::npos) fuzz::Finding("a refusal without its line");
    if (Keys(world.Store()) != before) fuzz::Finding("a refused backup changed the game in play");
    return 0;
  }
  // Restored: the store holds the generation's keys, as an import of them would.
  const auto parsed = engine::json::Parse(row);
  if (!parsed || !parsed->is_object() || !parsed->contains("keys")) fuzz::Finding("a row without keys was restored");
  const SaveText::Checked checked = SaveText::CheckObject((*parsed)["keys"]);
  if (!checked.ok) fuzz::Finding("a generation an import refuses was restored");
  std::map<std::string, engine::PrefValue> want;
  for (const engine::PrefEntry& e : checked.entries) want.emplace(e.key, e.value);
  if (Keys(world.Store()) != want) fuzz::Finding("the restore stored other keys than the generation's");
  if (Backups::List(world).size() != 2) fuzz::Finding("the game in play was not kept as a generation");
  // And the game starts on it.
  engine::SceneObject* start = world.FindByPath("StartButton");
  if (!start) fuzz::Finding("no StartButton");
  world.PointerDown(*start);
  world.PointerUp(*start);
  world.Advance(3, 4);
  return 0;
}
