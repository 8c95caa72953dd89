#include "tests/fuzz/Harness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "engine/storage/SqliteStore.h"
#include "game/scenes/GameScenes.h"
#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "game/state/KeepAside.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveLoad.h"

namespace fuzz {
namespace {

using engine::json::Value;

const char* const kTextKeys[] = {"jsonStats", "ores", "barras", "equipamentos"};

std::set<std::string>& kept() {
  static std::set<std::string> keys;
  return keys;
}

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::log::SetStderr(false);
  // Kept texts are counted, not written: a run keeps thousands.
  SetKeepAsideSink([](std::string_view key, std::string_view) { kept().insert(std::string(key)); });
}

// The same stored value: numbers as the float members hold them.
bool Same(const Value& a, const Value& b) {
  if (a == b) return true;
  if (!a.is_number() || !b.is_number()) return false;
  return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
}

// Every member of in is in out with the same value (skip: members a rule may change).
void ExpectMembers(const std::string& where, const Value& in, const Value& out,
                   const std::set<std::string>& skip = {}) {
  if (!in.is_object() || !out.is_object()) Finding(where + ": not an object, yet not kept aside");
  for (auto it = in.begin(); it != in.end(); ++it) {
    if (skip.count(it.key())) continue;
    const auto found = out.find(it.key());
    if (found == out.end() || !Same(it.value(), *found))
      Finding(where + ": member \"" + it.key() + "\" lost, yet the text was not kept aside");
  }
}

Value ParseOrDie(const std::string& where, const std::string& text) {
  auto value = engine::json::Parse(text);
  if (!value) Finding(where + ": not JSON, yet not kept aside");
  return *value;
}

void ExpectWholeRecord(const std::string& stored, const std::string& saved) {
  const Value in = ParseOrDie("jsonStats", stored);
  // The save-format check drops the action of another build and marks the record as
  // this build's: the rules' own change, not a loss.
  std::set<std::string> skip;
  const auto marker = in.is_object() ? in.find("lastUpdate") : in.end();
  if (marker == in.end() || *marker != PlayerStats::stats->GetThisUpdate())
    skip = {"oQueEstavaMinerando", "lastUpdate"};
  ExpectMembers("jsonStats", in, ParseOrDie("saved jsonStats", saved), skip);
}

void ExpectWholeList(const std::string& key, const std::string& stored, const std::string& saved) {
  const Value in = ParseOrDie(key, stored);
  const Value out = ParseOrDie("saved " + key, saved);
  ExpectMembers(key, in, out, {"jsonList"});  // element by element below
  // A list with no "jsonList" holds no records (as "{}" does).
  const Value none = Value::array();
  const auto listOf = [&](const Value& v) -> const Value& {
    const auto it = v.is_object() ? v.find("jsonList") : v.end();
    return it == v.end() ? none : *it;
  };
  const Value& items = listOf(in);
  const Value& back = listOf(out);
  if (!items.is_array() || !back.is_array() || items.size() != back.size())
    Finding(key + ": records lost, yet not kept aside");
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string where = key + ".jsonList[" + std::to_string(i) + "]";
    if (!items[i].is_string()) Finding(where + ": not a text, yet not kept aside");
    ExpectMembers(where, ParseOrDie(where, items[i].get<std::string>()), ParseOrDie(where, back[i].get<std::string>()));
  }
}

// Just the player record (and its inventory) in a world: all a restore needs.
std::unique_ptr<engine::World> RecordWorld(const std::function<void(engine::PrefStore&)>& fill) {
  auto world = std::make_unique<engine::World>();
  world->GetClocks().SetManualRealTime(true);
  world->GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
  auto player = engine::SceneObject::Create("Player");
  player->AddComponent<PlayerStats>();
  world->AddObject(player);
  fill(world->Store());
  return world;
}

// The store as the game opens it: SQLite with its tables (the backups among them), held in
// memory so that a run touches no disk.
std::unique_ptr<engine::PrefStore> SqliteInMemory() {
  engine::SqliteOpenError error;
  auto store = engine::TryOpenSqliteStore(":memory:", engine::SqliteSync::Normal, &error);
  if (!store) Finding("no SQLite store in memory: " + error.message);
  return store;
}

std::unique_ptr<engine::World> GameWorld(std::unique_ptr<engine::PrefStore> store) {
  auto world = std::make_unique<engine::World>();
  world->GetClocks().SetManualRealTime(true);
  world->GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
  world->SetStore(std::move(store));
  RegisterGameScenes(*world);
  if (!world->LoadSceneNow("MainScene")) Finding("no MainScene");
  world->Step(0.25);
  return world;
}

void PressStart(engine::World& world) {
  engine::SceneObject* start = world.FindByPath("StartButton");
  if (!start) Finding("no StartButton");
  world.PointerDown(*start);
  world.PointerUp(*start);
}

// Each screen shown for a moment, so that what builds its rows from the restored game runs
// (the refining rows' level arithmetic among them).
void ShowEachScreen(engine::World& world) {
  const char* const holders[] = {"SmithingHolder",  "ForgingHolder",   "RefiningHolder",   "StatusHolder",
                                 "EquipmentHolder", "InventoryHolder", "StatisticsHolder", "MiningHolder"};
  for (const char* name : holders) {
    for (const char* other : holders)
      if (engine::SceneObject* o = world.Find(other)) o->SetShown(std::string_view(other) == name);
    world.Advance(2.5, 2);
  }
}

// The store's keys, copied into a fresh store as the next start finds them.
std::unique_ptr<engine::PrefStore> CopyOf(engine::PrefStore& from) {
  auto to = SqliteInMemory();
  for (engine::PrefEntry& e : from.Entries()) {
    if (const auto* text = std::get_if<std::string>(&e.value))
      to->SetString(e.key, *text);
    else
      to->SetInt(e.key, std::get<int64_t>(e.value));
  }
  return to;
}

}  // namespace

void Finding(std::string_view why) {
  std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(why.size()), why.data());
  std::abort();
}

void StartOn(const std::function<void(engine::PrefStore&)>& fill) {
  SetUpOnce();
  {
    // (1) The restore alone, checked key by key against what it saves back.
    kept().clear();
    engine::log::ClearLines();
    auto world = RecordWorld(fill);
    engine::PrefStore& store = world->Store();
    std::map<std::string, engine::PrefValue> before;
    for (engine::PrefEntry& e : store.Entries()) before.emplace(e.key, std::move(e.value));
    PlayerStats::stats->Load();
    SaveLoad::Save();
    PlayerStats::newInventario->Save();
    for (const char* key : kTextKeys) {
      const auto it = before.find(key);
      if (it == before.end() || kept().count(key)) continue;
      const auto* text = std::get_if<std::string>(&it->second);
      if (!text) Finding(std::string(key) + ": an integer where a text belongs, yet not kept aside");
      if (text->empty()) continue;
      if (std::string_view(key) == "jsonStats")
        ExpectWholeRecord(*text, store.GetString(key));
      else
        ExpectWholeList(key, *text, store.GetString(key));
    }
  }
  // (2) The start as it really runs, on the same store contents, for crashes and hangs:
  // the SQLite store, the start's backup, every screen, an autosave, a pause, the close.
  engine::log::ClearLines();
  auto first = SqliteInMemory();
  fill(*first);
  auto world = GameWorld(std::move(first));
  PressStart(*world);
  world->Step(0.25);
  (void)Backups::ListJson(*world);
  ShowEachScreen(*world);
  world->Advance(AutoSave::kInterval - 18, 2);  // past the first autosave
  world->Send(engine::AppEvent::Pause);
  world->Send(engine::AppEvent::Resume);
  world->Step(0.25);
  world->Send(engine::AppEvent::Close);
  if (const std::string& problem = world->Store().SaveProblem(); !problem.empty())
    Finding("a save moment failed: " + problem);

  // (3) What the game saved, the next start reads whole: nothing of it goes aside.
  kept().clear();
  auto next = GameWorld(CopyOf(world->Store()));
  world.reset();
  PressStart(*next);
  for (int i = 0; i < 4; ++i) next->Step(0.25);
  if (!kept().empty()) Finding("the next start kept the game's own save of \"" + *kept().begin() + "\" aside");
}

}  // namespace fuzz
