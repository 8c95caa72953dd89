// The cost of one game save in the preference store: six records of about 20 KB together,
// as one save moment or as separate writes, on disk and in memory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kSizes[] = {8000, 4000, 3000, 2000, 1500, 1000};
const char* const kKeys[] = {"inventario", "stats", "ilhas", "forjas", "missoes", "opcoes"};

// The six texts of generation gen, so every save really changes its pages.
void WriteSave(engine::PrefStore& store, int64_t gen) {
  const std::string mark = "gen=" + std::to_string(gen) + ";";
  for (size_t i = 0; i < std::size(kSizes); ++i) {
    std::string text = mark;
    text.resize(kSizes[i], 'x');
    store.SetString(kKeys[i], text);
  }
}

class StoreFile {
 public:
  StoreFile() : folder_(fs::temp_directory_path() / ("forjaria-store-bench." + std::to_string(getpid()))) {
    fs::remove_all(folder_);
  }
  ~StoreFile() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path path() const { return folder_ / "prefs.sqlite"; }

 private:
  fs::path folder_;
};

engine::SqliteSync SyncOf(const benchmark::State& state) {
  return state.range(0) == 0 ? engine::SqliteSync::Full : engine::SqliteSync::Normal;
}

void SetSyncLabel(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "sync=FULL" : "sync=NORMAL"); }

void BM_SqliteSaveMoment(benchmark::State& state) {
  StoreFile file;
  auto store = engine::OpenSqliteStore(file.path(), SyncOf(state));
  int64_t gen = 0;
  for (auto _ : state) {
    engine::SaveMoment moment(*store);
    WriteSave(*store, ++gen);
  }
  SetSyncLabel(state);
}
BENCHMARK(BM_SqliteSaveMoment)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same six writes, each landing on its own.
void BM_SqliteSeparateWrites(benchmark::State& state) {
  StoreFile file;
  auto store = engine::OpenSqliteStore(file.path(), SyncOf(state));
  int64_t gen = 0;
  for (auto _ : state) WriteSave(*store, ++gen);
  SetSyncLabel(state);
}
BENCHMARK(BM_SqliteSeparateWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A save moment followed by folding the log back, as at a pause.
void BM_SqliteSaveMomentThenCheckpoint(benchmark::State& state) {
  StoreFile file;
  auto store = engine::OpenSqliteStore(file.path(), SyncOf(state));
  int64_t gen = 0;
  for (auto _ : state) {
    {
      engine::SaveMoment moment(*store);
      WriteSave(*store, ++gen);
    }
    store->Checkpoint();
  }
  SetSyncLabel(state);
}
BENCHMARK(BM_SqliteSaveMomentThenCheckpoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MemorySaveMoment(benchmark::State& state) {
  auto store = engine::OpenMemoryStore();
  int64_t gen = 0;
  for (auto _ : state) {
    engine::SaveMoment moment(*store);
    WriteSave(*store, ++gen);
  }
}
BENCHMARK(BM_MemorySaveMoment)->Unit(benchmark::kMicrosecond);

void BM_SqliteOpen(benchmark::State& state) {
  StoreFile file;
  {
    auto store = engine::OpenSqliteStore(file.path());
    WriteSave(*store, 1);
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::OpenSqliteStore(file.path()));
}
BENCHMARK(BM_SqliteOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
