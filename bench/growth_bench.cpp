// How a frame grows with what the screens hold: the Mine tab with 1, 10, 100 and 1,000
// deposit slots all mining, and the Bag with 10, 100, 1,000 and 10,000 entries on screen.
// Each frame is a world step and the layout pass (what the driver's headless host runs).
// The ratios to the smallest case are what to read: a screen should cost what it shows.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backends/headless/Driver.h"
#include "bench/RatioReporter.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/mining/ActionStats.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "game/scenes/GameScenes.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/SceneKit.h"

namespace {

struct Game {
  engine::World world;
  engine::HeadlessHost host{world, kit::kScreen};
  // slots deposits (one record each), all mining when mining is set.
  explicit Game(int slots, bool mining) {
    engine::log::SetStderr(false);
    world.GetClocks().SetManualRealTime(true);
    world.GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
    RegisterGameScenes(world);
    world.LoadSceneNow("MainScene");
    std::vector<IndividualActionStats> records;
    for (int i = 0; i < slots; ++i)
      records.emplace_back("d" + std::to_string(i), "M0", "Copper", int64_t{1} << 50, 1.0f, 1.0f);
    world.Store().SetString("actionStats", ActionStats::ToStoredText(records));
    world.Store().SetString("jsonStats",
                            R"({"quantidadeDeActionSlots":)" + std::to_string(slots) + R"(,"lastUpdate":"20"})");
    host.Frame(0.25);
    Press("StartButton");
    host.Frame(1.0 / 60);
    if (mining) world.Find("DepositArea")->GetComponent<ManageActionBoxes>()->SetAllMining();
    for (int i = 0; i < 60; ++i) host.Frame(1.0 / 60);
  }
  void Press(const char* path) {
    engine::SceneObject* o = world.FindByPath(path);
    world.PointerDown(*o);
    world.PointerUp(*o);
  }
  int Mining() {
    int n = 0;
    for (ManageActions* w : world.Find("DepositList")->GetComponentsInTree<ManageActions>()) n += w->doingAction;
    return n;
  }
};

void BM_MineTabSlots(benchmark::State& state) {
  Game game(static_cast<int>(state.range(0)), true);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["mining"] = game.Mining();
}
BENCHMARK(BM_MineTabSlots)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The Bag's inventory screen with entries ores in the bag (its refresh every 1.5 s counted
// in: the frames run over several of them).
void BM_BagEntries(benchmark::State& state) {
  Game game(1, false);
  const int entries = static_cast<int>(state.range(0));
  for (int i = 0; i < entries; ++i)
    PlayerStats::newInventario->addItem("Ore " + std::to_string(i), 1000 + i, "M0", "Minerio", 0);
  game.Press("TabBag");
  for (int i = 0; i < 120; ++i) game.host.Frame(1.0 / 60);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["shown"] = game.world.Find("InventoryHolder")->ShownInHierarchy();
}
BENCHMARK(BM_BagEntries)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
