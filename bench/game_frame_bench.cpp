// One headless frame of the full game scene, as the driver runs it (a world step, then
// the layout pass), with ten deposits mining on the Mine tab and a smelting action
// running; and the same scene with every hidden holder removed, so the two show what the
// hidden screens cost.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backends/headless/Driver.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/mining/ActionStats.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/SceneKit.h"

namespace {

struct GameScene {
  engine::World world;
  engine::HeadlessHost host{world, kit::kScreen};
  explicit GameScene(bool dropHiddenHolders) {
    engine::log::SetStderr(false);
    world.GetClocks().SetManualRealTime(true);
    world.GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
    RegisterGameScenes(world);
    world.LoadSceneNow("MainScene");
    std::vector<IndividualActionStats> records;
    for (int i = 0; i < 10; ++i)
      records.emplace_back("d" + std::to_string(i), "M0", "Copper", int64_t{1} << 50, 1.0f, 1.0f);
    world.Store().SetString("actionStats", ActionStats::ToStoredText(records));
    world.Store().SetString("jsonStats", R"({"quantidadeDeActionSlots":10,"lastUpdate":"20"})");
    host.Frame(1.0 / 60);
    engine::SceneObject* start = world.FindByPath("StartButton");
    world.PointerDown(*start);
    world.PointerUp(*start);
    // Ore for a long smithing run; bars are sold as they are made.
    PlayerStats::newInventario->addItem(DefinicoesItens::ores().at("M0").GetNome(), 1'000'000'000, "M0", "Minerio", 0);
    engine::SceneObject* player = world.Find("Player");
    player->Broadcast("Smithing", std::string("B0"));
    world.Find("DepositArea")->GetComponent<ManageActionBoxes>()->SetAllMining();
    if (dropHiddenHolders) {
      engine::SceneObject* panels = world.Find("MainParentPanels");
      std::vector<engine::SceneObject*> hidden;
      for (size_t i = 0; i < panels->ChildCount(); ++i)
        if (!panels->Child(i)->Shown()) hidden.push_back(panels->Child(i));
      for (engine::SceneObject* h : hidden) world.Destroy(*h);
    }
    for (int i = 0; i < 120; ++i) host.Frame(1.0 / 60);  // everything started and settled
  }
};

int mining(engine::World& world) {
  int n = 0;
  for (ManageActions* w : world.Find("DepositList")->GetComponentsInTree<ManageActions>()) n += w->doingAction;
  return n;
}

void BM_GameSceneFrame(benchmark::State& state) {
  GameScene game(false);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["smithing"] = Player::instance->smithing ? 1 : 0;
  state.counters["mining"] = mining(game.world);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrameNoHiddenHolders(benchmark::State& state) {
  GameScene game(true);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["smithing"] = Player::instance->smithing ? 1 : 0;
  state.counters["mining"] = mining(game.world);
}
BENCHMARK(BM_GameSceneFrameNoHiddenHolders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
