// The dungeon in the window at the game's 60 frames a second: processor share of a core
// while three monsters chase the hero (software renderer under Xvfb or SDL's offscreen
// driver). Counters as in window_bench: fps, cpu_ms_per_frame, core_share.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

#include "backends/sdl/App.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "game/scenes/GameScenes.h"

namespace {

using namespace engine;

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_DungeonWindow(benchmark::State& state, const char* renderer) {
  SetAssetsDir(FORJARIA_ASSETS_DIR);
  sdl::WindowOptions options;
  options.maxFps = 60;
  options.renderer = renderer;
  World world;
  sdl::SdlLibraries libraries(options, false);
  if (!libraries.Ok()) {
    state.SkipWithError(libraries.Error().c_str());
    return;
  }
  world.GetRandom().Seed(1);
  RegisterGameScenes(world);
  world.LoadSceneNow("Dungeon");
  sdl::App app(world, options);
  std::string error;
  if (!app.Open(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  world.Advance(11);  // three monsters out
  for (int i = 0; i < 30; ++i) app.PlayFrame();
  // The hero walks to and fro so that the view scrolls.
  int64_t frames = 0;
  const auto wall0 = std::chrono::steady_clock::now();
  const double cpu0 = processSeconds();
  for (auto _ : state) {
    if (frames % 120 == 0) world.KeyEvent(Key::Right, (frames / 120) % 2 == 0);
    if (frames % 120 == 0) world.KeyEvent(Key::Left, (frames / 120) % 2 == 1);
    app.PlayFrame();
    ++frames;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = processSeconds() - cpu0;
  state.counters["fps"] = static_cast<double>(frames) / wall;
  state.counters["cpu_ms_per_frame"] = 1000 * cpu / static_cast<double>(frames);
  state.counters["core_share"] = cpu / wall;
  state.SetLabel(app.GetWindow().RendererName());
}
BENCHMARK_CAPTURE(BM_DungeonWindow, capped_60, "software")->UseRealTime()->MeasureProcessCPUTime()->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
