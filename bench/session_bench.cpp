// Save moments and restores of a large game, and settling a long absence.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveLoad.h"

namespace {

struct Game {
  engine::World world;
  explicit Game(bool sqlite) {
    engine::log::SetStderr(false);
    if (sqlite) {
      path = std::filesystem::temp_directory_path() / ("forjaria-bench-" + std::to_string(::getpid()) + ".sqlite");
      std::filesystem::remove(path);
      world.SetStore(engine::OpenSqliteStore(path));
    }
    world.GetClocks().SetManualRealTime(true);
    world.GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
    RegisterGameScenes(world);
    world.LoadSceneNow("MainScene");
    world.Step(0.25);
    engine::SceneObject* start = world.FindByPath("StartButton");
    world.PointerDown(*start);
    world.PointerUp(*start);
  }
  ~Game() {
    world.SetStore(engine::OpenMemoryStore());
    if (!path.empty()) std::filesystem::remove(path);
  }
  // 200 entries: all ores and bars, the rest equipment at several grades.
  void Stock() {
    NewInventario& inv = *PlayerStats::newInventario;
    int n = 0;
    for (const auto& [code, item] : DefinicoesItens::ores()) inv.addItem(item.GetNome(), 1000 + n++, code, "Minerio", 0);
    for (const auto& [code, item] : DefinicoesItens::barras()) inv.addItem(item.GetNome(), 1000 + n++, code, "Barra", 0);
    for (int grade = 0; n < 200; ++grade)
      for (const auto& [code, item] : DefinicoesItens::equipamentos()) {
        if (n >= 200) break;
        std::string name = item.GetNome() + (grade ? " +" + std::to_string(grade) : "");
        inv.addItem(name, 1000 + n++, code, "Equipamento", grade);
      }
  }
  std::filesystem::path path;
};

void SaveMomentOfALargeGame(benchmark::State& state) {
  Game game(true);
  game.Stock();
  Player& player = *Player::instance.Get();
  for (auto _ : state) {
    engine::SaveMoment moment(game.world.Store());
    player.SaveFunc();
  }
}
BENCHMARK(SaveMomentOfALargeGame)->Unit(benchmark::kMicrosecond);

void RestoreOfALargeGame(benchmark::State& state) {
  Game game(true);
  game.Stock();
  game.world.Send(engine::AppEvent::Pause);
  for (auto _ : state) {
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    PlayerStats::stats->Load();
    benchmark::DoNotOptimize(PlayerStats::newInventario->equipamentoList.size());
  }
}
BENCHMARK(RestoreOfALargeGame)->Unit(benchmark::kMicrosecond);

// Smithing actions settled after an absence: offlineTime covers it, efficiency is whole,
// dexterity brings the action time down to its floor of 0.5 s, and with resets the units
// per action change at every level-up. The copper suffices for every action.
void SettleAbsenceOfSmithingActions(benchmark::State& state) {
  const int64_t actions = state.range(0);
  Game game(false);
  PlayerStats& stats = *PlayerStats::stats.Get();
  stats.offlineTime = 2'000'000;
  stats.offlineEfficiency = 101;  // 1.01 - 0.01 = 1
  stats.destreza = 30;
  stats.autoSell = false;
  uint64_t levels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    PlayerStats::newInventario->addItem("Copper", actions * 10000, "M0", "Minerio", 0);
    stats.resets = static_cast<int32_t>(state.range(1));
    stats.smithingLvl = 2;
    stats.smithingExp = 0;
    stats.totalSmithingLvl = 0;
    stats.SetWhenGotOffline(game.world.GetClocks().UtcNow() - std::chrono::seconds(actions / 2));
    stats.oQueEstavaMinerando = "B0";
    state.ResumeTiming();
    DefinicoesGerais::AtividadeOffline();
    levels = stats.totalSmithingLvl;
  }
  state.counters["bars"] = static_cast<double>(PlayerStats::newInventario->qtdItem("Bronze Bar"));
  state.counters["levelUps"] = static_cast<double>(levels);
}
BENCHMARK(SettleAbsenceOfSmithingActions)
    ->ArgsProduct({{100'000, 1'000'000, 1'000'000'000}, {0, 3}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
