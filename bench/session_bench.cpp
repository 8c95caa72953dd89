// Save moments and restores of a large game, and settling a long absence.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/SqliteStore.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveLoad.h"
#include "game/state/SerializeObjects.h"

namespace {

struct Game {
  engine::World world;
  explicit Game(bool sqlite, engine::SqliteSync sync = engine::SqliteSync::Full) {
    engine::log::SetStderr(false);
    if (sqlite) {
      path = std::filesystem::temp_directory_path() / ("forjaria-bench-" + std::to_string(::getpid()) + ".sqlite");
      std::filesystem::remove(path);
      world.SetStore(engine::OpenSqliteStore(path, sync));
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
  // n entries: all ores and bars, the rest equipment at several grades.
  void Stock(int n_entries) {
    NewInventario& inv = *PlayerStats::newInventario;
    int n = 0;
    for (const auto& [code, item] : DefinicoesItens::ores())
      inv.addItem(item.GetNome(), 1000 + n++, code, "Minerio", 0);
    for (const auto& [code, item] : DefinicoesItens::barras())
      inv.addItem(item.GetNome(), 1000 + n++, code, "Barra", 0);
    for (int grade = 0; n < n_entries; ++grade)
      for (const auto& [code, item] : DefinicoesItens::equipamentos()) {
        if (n >= n_entries) break;
        std::string name = item.GetNome() + (grade ? " +" + std::to_string(grade) : "");
        inv.addItem(name, 1000 + n++, code, "Equipamento", grade);
      }
  }
  std::filesystem::path path;
};

// A record of the deposit list's shape ("actionStats"), stored through the same wrapper.
struct DepositShaped {
  std::string uniqueCode, oreKey, nome;
  int64_t quantidade = 0;
  float dificuldade = 0, modificadorXP = 0;
  bool instanciado = false;
  int64_t ops = 0, gps = 0, eps = 0;
  bool autosell = false;
  template <class V>
  void Fields(V& v) {
    v("uniqueCode", uniqueCode), v("oreKey", oreKey), v("nome", nome), v("quantidade", quantidade);
    v("dificuldade", dificuldade), v("modificadorXP", modificadorXP), v("instanciado", instanciado);
    v("ops", ops), v("gps", gps), v("eps", eps), v("autosell", autosell);
  }
};

std::vector<DepositShaped> Deposits(int n) {
  std::vector<DepositShaped> list;
  for (int i = 0; i < n; ++i)
    list.push_back({"a1b2c3d4-" + std::to_string(i), "M" + std::to_string(i % 11), "Adamantium", 123456789 + i,
                    1.37f + 0.01f * static_cast<float>(i), 0.9f, i % 2 == 0, 7, 42, 3, i % 3 == 0});
  return list;
}

void SaveDeposits(engine::PrefStore& store, const std::vector<DepositShaped>& list) {
  store.SetString("actionStats", SerializeObjects::TextOf(list));
}

// One save moment: the inventory of range(0) entries, the player record, and range(1)
// deposit records; on disk, so the moment includes its commit, with its fsync when
// range(2) is 1 (the game's setting) and without when 0 (the moment's own cost). Before
// each save range(3) entries and as many deposit records change (-1: every one), as
// mining and smithing change them between two autosaves; the store writes only the pages
// whose bytes changed, so a save of nothing new would cost far less than a real one.
void SaveMomentOfALargeGame(benchmark::State& state) {
  Game game(true, state.range(2) ? engine::SqliteSync::Full : engine::SqliteSync::Normal);
  game.Stock(static_cast<int>(state.range(0)));
  auto deposits = Deposits(static_cast<int>(state.range(1)));
  const int64_t changes = state.range(3);
  Player& player = *Player::instance.Get();
  for (auto _ : state) {
    int64_t n = 0;
    for (auto& [name, entry] : PlayerStats::newInventario->equipamentoList)
      if (changes < 0 || n++ < changes) entry.add(1);
    for (size_t d = 0; d < deposits.size() && (changes < 0 || static_cast<int64_t>(d) < changes); ++d)
      deposits[d].quantidade -= 1;
    engine::SaveMoment moment(game.world.Store());
    player.SaveFunc();
    SaveDeposits(game.world.Store(), deposits);
  }
}
BENCHMARK(SaveMomentOfALargeGame)
    ->Args({200, 0, 1, -1})
    ->Args({1000, 200, 1, 5})
    ->Args({1000, 200, 1, -1})
    ->Args({1000, 200, 0, -1})
    ->Unit(benchmark::kMicrosecond);

// The same in the memory store: the texts' making alone.
void SaveTextsOfALargeGame(benchmark::State& state) {
  Game game(false);
  game.Stock(static_cast<int>(state.range(0)));
  const auto deposits = Deposits(static_cast<int>(state.range(1)));
  Player& player = *Player::instance.Get();
  for (auto _ : state) {
    player.SaveFunc();
    SaveDeposits(game.world.Store(), deposits);
  }
}
BENCHMARK(SaveTextsOfALargeGame)->Args({1000, 200})->Unit(benchmark::kMicrosecond);

void RestoreOfALargeGame(benchmark::State& state) {
  Game game(true);
  game.Stock(static_cast<int>(state.range(0)));
  SaveDeposits(game.world.Store(), Deposits(static_cast<int>(state.range(1))));
  game.world.Send(engine::AppEvent::Pause);
  for (auto _ : state) {
    // A game restores into an empty inventory: freeing the last round's is not part of it.
    state.PauseTiming();
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    state.ResumeTiming();
    PlayerStats::stats->Load();
    SerializeObjects wrapper;
    engine::json::Overwrite(wrapper, game.world.Store().GetString("actionStats"));
    std::vector<DepositShaped> deposits;
    wrapper.Unserialize(deposits);
    benchmark::DoNotOptimize(PlayerStats::newInventario->equipamentoList.size() + deposits.size());
  }
}
BENCHMARK(RestoreOfALargeGame)
    ->Args({200, 0})
    ->Args({1000, 0})
    ->Args({0, 200})
    ->Args({1000, 200})
    ->Unit(benchmark::kMicrosecond);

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
