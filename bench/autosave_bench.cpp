// An autosave of a large game on the SQLite store: the real game scene with 200 inventory
// entries and 50 deposit records, one save moment through the "SaveMoment" message, with and
// without a backup generation taken after it (as every tenth autosave does).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/scene/World.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace {

namespace fs = std::filesystem;

struct LargeGame {
  LargeGame() : folder(fs::temp_directory_path() / ("forjaria-autosave-bench." + std::to_string(getpid()))) {
    fs::remove_all(folder);
    world.SetStore(engine::OpenSqliteStore(folder / "prefs.sqlite"));
    world.GetClocks().SetManualRealTime(true);
    RegisterGameScenes(world);
    world.LoadSceneNow("MainScene");
    world.Step(0.25);
    Player::instance->StartGame();
    world.Step(0.25);
    // 200 entries: every ore and bar of the catalogue, then refined pieces of each grade.
    NewInventario& inv = *PlayerStats::newInventario;
    size_t entries = 0;
    for (const auto& [code, item] : DefinicoesItens::ores())
      inv.addItem(item.GetNome(), 1000, code, "Minerio", 0), ++entries;
    for (const auto& [code, item] : DefinicoesItens::barras())
      inv.addItem(item.GetNome(), 500, code, "Barra", 0), ++entries;
    for (int grade = 0; entries < 200; ++grade)
      for (const auto& [code, item] : DefinicoesItens::equipamentos()) {
        if (entries >= 200) break;
        inv.addItem(item.GetNome() + (grade ? " +" + std::to_string(grade) : ""), 3, code, "Equipamento", grade);
        ++entries;
      }
    // Deposit records as their stored text: the slot manager writes its own at a save
    // moment once it holds records; here they stand in the store beside the rest.
    std::string list = R"({"jsonList":[)";
    for (int i = 0; i < 50; ++i) {
      if (i) list += ',';
      list +=
          R"("{\"uniqueCode\":\"code)" + std::to_string(i) +
          R"(\",\"oreKey\":\"M0\",\"nome\":\"Copper\",\"quantidade\":123456,\"dificuldade\":1.5,\"modificadorXP\":1.2,\"instanciado\":true,\"ops\":5,\"gps\":2,\"eps\":3,\"autosell\":false}")";
    }
    world.Store().SetString("actionStats", list + "]}");
  }
  ~LargeGame() {
    world.SetStore(engine::OpenMemoryStore());
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  fs::path folder;
  engine::World world;
};

void BM_AutoSave(benchmark::State& state) {
  LargeGame game;
  for (auto _ : state) {
    PlayerStats::stats->gold += 1;  // every save really changes the record
    AutoSave::SaveNow(game.world);
  }
}
BENCHMARK(BM_AutoSave)->Unit(benchmark::kMicrosecond);

void BM_AutoSaveWithBackup(benchmark::State& state) {
  LargeGame game;
  for (auto _ : state) {
    PlayerStats::stats->gold += 1;
    AutoSave::SaveNow(game.world);
    Backups::Take(game.world);
  }
}
BENCHMARK(BM_AutoSaveWithBackup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
