// How a frame grows with what the screens hold: the Mine tab with 1, 10, 100 and 1,000
// deposit slots all mining, and the Bag with 10, 100, 1,000 and 10,000 entries on screen;
// and how the start grows with the deposits saved.
// Each frame is a world step and the layout pass (what the driver's headless host runs).
// The ratios to the smallest case are what to read: a screen should cost what it shows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/GameScene.h"
#include "bench/RatioReporter.h"

namespace {

// slots deposits (one record each), all mining when mining is set.
struct Game : bench::GameScene {
  Game(int slots, bool mining) : GameScene(slots) {
    host.Frame(1.0 / 60);
    if (mining) MineAll();
    Frames(60);
  }
};

void BM_MineTabSlots(benchmark::State& state) {
  Game game(static_cast<int>(state.range(0)), true);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["mining"] = game.Mining();
}
BENCHMARK(BM_MineTabSlots)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The start with slots saved deposits: the records restored and settled, every slot placed,
// and the frame that follows.
void BM_StartSlots(benchmark::State& state) {
  const int slots = static_cast<int>(state.range(0));
  size_t placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<bench::GameScene>(slots, false);
    state.ResumeTiming();
    game->Start();
    game->host.Frame(1.0 / 60);
    state.PauseTiming();
    placed = game->world.Find("DepositArea")->GetComponent<ManageActionBoxes>()->instantiatedActions.size();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_StartSlots)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The Bag's inventory screen with entries ores in the bag (its refresh every 1.5 s counted
// in: the frames run over several of them).
void BM_BagEntries(benchmark::State& state) {
  Game game(1, false);
  const int entries = static_cast<int>(state.range(0));
  for (int i = 0; i < entries; ++i)
    PlayerStats::newInventario->addItem("Ore " + std::to_string(i), 1000 + i, "M0", "Minerio", 0);
  game.Press("TabBag");
  game.Frames(120);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["shown"] = game.world.Find("InventoryHolder")->ShownInHierarchy();
}
BENCHMARK(BM_BagEntries)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
