// Mining: one headless frame of the game scene with ten deposits mining and a bar being
// smelted (the world step and the layout pass, as the driver's headless host runs it), the
// step alone, a deposit's second over 1 and 1,000 records, and the settlement of a long
// absence over 1,000 deposit records.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/GameScene.h"
#include "bench/RatioReporter.h"
#include "game/mining/CalculateOffline.h"

namespace {

struct MiningGame : bench::GameScene {
  explicit MiningGame(bool running = true) : GameScene(10) {
    world.Step(1.0 / 60);
    if (!running) return;
    Smelt();
    MineAll();
    world.Step(1.0 / 60);
  }
};

void BM_GameFrameTenDepositsAndSmelting(benchmark::State& state) {
  MiningGame game;
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["mining"] = game.Mining();
  state.counters["smelting"] = Player::instance->smithing;
}
BENCHMARK(BM_GameFrameTenDepositsAndSmelting)->Unit(benchmark::kMicrosecond);

// The same scene with every deposit stopped and nothing smelting: what the scene's size
// costs, apart from the mining and smelting themselves.
void BM_GameFrameTenDepositsIdle(benchmark::State& state) {
  MiningGame game(false);
  for (auto _ : state) game.host.Frame(1.0 / 60);
  state.counters["mining"] = game.Mining();
}
BENCHMARK(BM_GameFrameTenDepositsIdle)->Unit(benchmark::kMicrosecond);

// The world step alone, without the layout pass: what the rules and views cost.
void BM_GameStepWithoutLayout(benchmark::State& state) {
  MiningGame game;
  for (auto _ : state) game.world.Step(1.0 / 60);
  state.counters["mining"] = game.Mining();
}
BENCHMARK(BM_GameStepWithoutLayout)->Unit(benchmark::kMicrosecond);

// A deposit's second as the worker pays it to the records, with the deposit's record
// last of 1 or 1,000: the same cost whatever the list holds.
void BM_DepositSecondRecords(benchmark::State& state) {
  MiningGame game(false);
  auto* boxes = game.world.Find("DepositArea")->GetComponent<ManageActionBoxes>();
  auto& records = boxes->actionStats.actionsDisponiveis;
  records.clear();
  for (int64_t i = 0; i < state.range(0); ++i)
    records.emplace_back("r" + std::to_string(i), "M0", "Copper", int64_t{1} << 60, 1.0f, 1.0f);
  const std::string last = records.back().uniqueCode;
  for (auto _ : state) boxes->RemoveOreRemainingFromActionStats(1, last);
  state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(BM_DepositSecondRecords)->Arg(1)->Arg(1000);

void BM_CalculateOfflineThousandRecords(benchmark::State& state) {
  MiningGame game;
  PlayerStats& stats = *PlayerStats::stats.Get();
  stats.offlineTime = 100;
  stats.offlineEfficiency = 50;
  std::vector<IndividualActionStats> base;
  for (int i = 0; i < 1000; ++i) {
    const std::string key = "M" + std::to_string(i % 11);
    IndividualActionStats r("r" + std::to_string(i), key, "Ore " + std::to_string(i % 11), 1000000, 1.0f, 1.0f);
    r.SetOGEA(10 + i % 7, 20, 5, i % 2 == 0);
    base.push_back(r);
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<IndividualActionStats> records = base;
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalculateOffline(records, stats, 36000).total.ore);
  }
}
BENCHMARK(BM_CalculateOfflineThousandRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
