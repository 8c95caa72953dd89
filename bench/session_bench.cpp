// Save moments and restores of a large game, and settling a long absence.

#include <benchmark/benchmark.h>

#include <filesystem>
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

// 100,000 smithing actions: offlineTime covers the absence, efficiency is whole.
void SettleAbsenceOf100kSmithingActions(benchmark::State& state) {
  Game game(false);
  PlayerStats& stats = *PlayerStats::stats.Get();
  stats.offlineTime = 2000;
  stats.offlineEfficiency = 101;  // 1.01 - 0.01 = 1
  stats.autoSell = false;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    PlayerStats::newInventario->addItem("Copper", 2'000'000, "M0", "Minerio", 0);
    stats.SetWhenGotOffline(game.world.GetClocks().UtcNow() - std::chrono::seconds(550'000));
    stats.oQueEstavaMinerando = "B0";
    state.ResumeTiming();
    DefinicoesGerais::AtividadeOffline();
  }
  state.counters["bars"] = static_cast<double>(PlayerStats::newInventario->qtdItem("Bronze Bar"));
}
BENCHMARK(SettleAbsenceOf100kSmithingActions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
