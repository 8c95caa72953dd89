// An autosave of a large game on the SQLite store: the real game scene with 200 inventory
// entries and 50 deposit records, one save moment through the "SaveMoment" message, with and
// without a backup generation taken after it (as every tenth autosave does). Then how a save
// moment grows with the deposit slots (10 and 1,000, all mining), on the SQLite store: the
// whole moment, and the deposit records' part of it alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/GameScene.h"
#include "bench/RatioReporter.h"
#include "engine/scene/World.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "game/session/Player.h"
#include "game/state/ListTextCache.h"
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

// slots deposits all mining, on a SQLite store, after a minute of play: every save moment
// follows a second of mining (each record's quantity moved, as the workers leave it).
struct MiningGame : bench::GameScene {
  explicit MiningGame(int slots)
      : GameScene(slots),
        folder(fs::temp_directory_path() / ("forjaria-autosave-bench-slots." + std::to_string(getpid()))) {
    fs::remove_all(folder);
    world.SetStore(engine::OpenSqliteStore(folder / "prefs.sqlite"));
    MineAll();
    Frames(60);
    boxes = world.Find("DepositArea")->GetComponent<ManageActionBoxes>();
  }
  ~MiningGame() {
    world.SetStore(engine::OpenMemoryStore());
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void MinedASecond() {
    for (IndividualActionStats& r : boxes->actionStats.actionsDisponiveis) r.RemoveQtd(7);
  }
  fs::path folder;
  ManageActionBoxes* boxes = nullptr;
};

void BM_SaveMomentSlots(benchmark::State& state) {
  MiningGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    game.MinedASecond();
    AutoSave::SaveNow(game.world);
  }
}
BENCHMARK(BM_SaveMomentSlots)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The deposit records alone, stored inside a save moment.
void BM_DepositRecordsSlots(benchmark::State& state) {
  MiningGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    game.MinedASecond();
    engine::SaveMoment moment(game.world.Store());
    game.boxes->actionStats.Save();
  }
}
BENCHMARK(BM_DepositRecordsSlots)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The text of 1,000 records alone: written whole, or again where it changed (range(0): the
// records that changed since the last text, of 1,000).
std::vector<IndividualActionStats> Records() {
  std::vector<IndividualActionStats> out;
  for (int i = 0; i < 1000; ++i)
    out.emplace_back("0" + std::to_string(i) + "12345678.91234567", "M0", "Copper", int64_t{1} << 50, 13.755507f,
                     0.054675326f);
  return out;
}
void BM_DepositTextWhole(benchmark::State& state) {
  std::vector<IndividualActionStats> records = Records();
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) records[static_cast<size_t>(i)].RemoveQtd(1);
    benchmark::DoNotOptimize(ActionStats::ToStoredText(records));
  }
}
BENCHMARK(BM_DepositTextWhole)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
const std::string& CodeOf(const IndividualActionStats& r) { return r.uniqueCode; }
void BM_DepositTextChanged(benchmark::State& state) {
  std::vector<IndividualActionStats> records = Records();
  ListTextCache<IndividualActionStats, &CodeOf> cache;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) records[static_cast<size_t>(i)].RemoveQtd(1);
    benchmark::DoNotOptimize(cache.TextOf(records));
  }
}
BENCHMARK(BM_DepositTextChanged)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A save moment in which nothing changed since the last.
void BM_SaveMomentUnchangedSlots(benchmark::State& state) {
  MiningGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) AutoSave::SaveNow(game.world);
}
BENCHMARK(BM_SaveMomentUnchangedSlots)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
