// The smithy's costs in the real game scene: a frame with the refining list shown (its
// rows following 40 inventory entries) against one with the mining screen shown, the
// list's check when nothing changed, and opening the smithing list again (its rows renamed
// and their materials rechecked).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/World.h"
#include "game/crafting/CreateRefining.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/OpenClosePanels.h"

namespace {

struct Smithy {
  engine::World world;
  CreateRefining* refining = nullptr;
  OpenClosePanels* panels = nullptr;

  Smithy() {
    world.GetClocks().SetManualRealTime(true);
    RegisterGameScenes(world);
    world.LoadSceneNow("MainScene");
    world.Step(0.25);
    PlayerStats::stats->smithingLvl = 200;
    // 40 entries: every piece, and grades 1 and 2 of the first seven.
    int made = 0;
    for (const auto& [code, piece] : DefinicoesItens::equipamentos()) {
      PlayerStats::newInventario->addItem(piece.GetNome(), 3, code, "Equipamento", 0);
      if (made < 7)
        for (int g = 1; g <= 2; ++g)
          PlayerStats::newInventario->addItem(piece.GetNome() + " +" + std::to_string(g), 3, code, "Equipamento", g);
      ++made;
    }
    engine::SceneObject* start = world.FindByPath("StartButton");
    world.PointerDown(*start);
    world.PointerUp(*start);
    world.Step(0.25);
    world.Step(0.25);
    refining = world.Find("RefiningList")->GetComponent<CreateRefining>();
    panels = world.Find("MainParentPanels")->GetComponent<OpenClosePanels>();
    panels->CloseAllToOpenNew(*world.Find("RefiningHolder"));
    world.Step(0.25);
  }
};

void BM_FrameWithRefiningShown(benchmark::State& state) {
  Smithy s;
  for (auto _ : state) s.world.Step(1.0 / 60);
  state.counters["rows"] = static_cast<double>(s.refining->itensCriadas.size());
}
BENCHMARK(BM_FrameWithRefiningShown);

// The same game with the mining screen shown instead: what the frame costs without the smithy.
void BM_FrameWithMiningShown(benchmark::State& state) {
  Smithy s;
  s.panels->CloseAllToOpenNew(*s.world.Find("MiningHolder"));
  s.world.Step(0.25);
  for (auto _ : state) s.world.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithMiningShown);

void BM_RefiningCheckNothingChanged(benchmark::State& state) {
  Smithy s;
  for (auto _ : state) {
    s.refining->CheckItens();
    s.refining->InstanciateItens();
  }
}
BENCHMARK(BM_RefiningCheckNothingChanged);

void BM_ReopenSmithingList(benchmark::State& state) {
  Smithy s;
  engine::SceneObject* smelt = s.world.Find("SmithingHolder");
  engine::SceneObject* mine = s.world.Find("MiningHolder");
  for (auto _ : state) {
    s.panels->CloseAllToOpenNew(*mine);
    s.panels->CloseAllToOpenNew(*smelt);
  }
}
BENCHMARK(BM_ReopenSmithingList);

}  // namespace

BENCHMARK_MAIN();
