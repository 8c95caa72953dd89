// One headless frame of the full game scene, as the driver runs it (a world step, then
// the layout pass), with ten deposits mining on the Mine tab and a smelting action
// running; and the same scene with every hidden holder removed, so the two show what the
// hidden screens cost.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/GameScene.h"

namespace {

struct GameScene : bench::GameScene {
  explicit GameScene(bool dropHiddenHolders) : bench::GameScene(10) {
    // Ore for a long smithing run; bars are sold as they are made.
    Smelt();
    MineAll();
    if (dropHiddenHolders) {
      engine::SceneObject* panels = world.Find("MainParentPanels");
      std::vector<engine::SceneObject*> hidden;
      for (size_t i = 0; i < panels->ChildCount(); ++i)
        if (!panels->Child(i)->Shown()) hidden.push_back(panels->Child(i));
      for (engine::SceneObject* h : hidden) world.Destroy(*h);
    }
    Frames(120);  // everything started and settled
  }
};

void BM_GameSceneFrame(benchmark::State& state) {
  GameScene game(false);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["smithing"] = Player::instance->smithing ? 1 : 0;
  state.counters["mining"] = game.Mining();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrameNoHiddenHolders(benchmark::State& state) {
  GameScene game(true);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["smithing"] = Player::instance->smithing ? 1 : 0;
  state.counters["mining"] = game.Mining();
}
BENCHMARK(BM_GameSceneFrameNoHiddenHolders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
