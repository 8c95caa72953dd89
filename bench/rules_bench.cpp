// The rules that run every frame or every refresh: a mining step's rates, a smithing step,
// the number formatter and the inventory listing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "tests/support/GameWorld.h"

namespace {

void BM_QuantidadeDeOres(benchmark::State& state) {
  GameWorld game;
  for (auto _ : state) benchmark::DoNotOptimize(DefinicoesGerais::QuantidadeDeOres("M5", false, true, 1.3f, 1.1f));
}
BENCHMARK(BM_QuantidadeDeOres);

void BM_ItensForjadas(benchmark::State& state) {
  GameWorld game;
  // Enough ore that no step runs short: each step makes one nickel bar from three ores.
  for (const char* code : {"M1", "M2"})
    game.inventario().addItem(DefinicoesItens::ores().at(code).GetNome(), int64_t{1} << 50, code, "Minerio", 0);
  for (auto _ : state) benchmark::DoNotOptimize(DefinicoesGerais::ItensForjadas("B2", false, "Barra"));
}
BENCHMARK(BM_ItensForjadas);

void BM_FormatNumber(benchmark::State& state) {
  const uint64_t values[] = {7, 15999, 12345678, 9999999999, 123456789012345, UINT64_MAX};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DefinicoesGerais::FormatNumber(values[i]));
    i = (i + 1) % std::size(values);
  }
}
BENCHMARK(BM_FormatNumber);

// Entries with levels scattered (and some tied), as a long-played inventory holds; every
// exchange writes a diagnostic line.
void BM_RearangeList(benchmark::State& state) {
  GameWorld game;
  NewInventario& inv = game.inventario();
  for (int i = 0; i < state.range(0); ++i) {
    const std::string name = "Piece +" + std::to_string(i);
    inv.equipamentoList.insert(name, Equipamentos(name, "E0", 1, (i * 37) % 53, 0));
  }
  engine::log::SetStderr(false);
  for (auto _ : state) benchmark::DoNotOptimize(inv.rearangeList());
  engine::log::SetStderr(true);
}
BENCHMARK(BM_RearangeList)->Arg(60)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
