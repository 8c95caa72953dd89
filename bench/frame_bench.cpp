// The cost of one headless frame: a scene of 2,000 objects, 500 of them with a
// component that does a little work each frame, with and without the layout pass a
// drawn frame adds.

#include <benchmark/benchmark.h>

#include <string>

#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kBusy = 500;

// Answers every frame with a little arithmetic on the frame clock.
class Accumulator : public engine::Cloneable<Accumulator> {
 public:
  float sum = 0;
  void OnUpdate() override { sum += GetWorld().GetClocks().DeltaTime() * 0.5f + 1e-3f; }
};

// 20 panels of 99 rows under a screen; every fourth row carries an Accumulator. Rows are
// UI boxes with an image and a label, as the game's lists are.
void BuildScene(engine::World& world) {
  auto& screen = world.CreateObject("Screen");
  screen.AddComponent<engine::UiRect>().Fill();
  int made = 1, busy = 0;
  for (int p = 0; made < kObjects; ++p) {
    auto& panel = screen.CreateChild("Panel" + std::to_string(p));
    panel.AddComponent<engine::UiRect>().SetBox(0, static_cast<float>(p % 10) * 96, 540, 96);
    panel.AddComponent<engine::VerticalList>();
    ++made;
    for (int r = 0; r < 99 && made < kObjects; ++r, ++made) {
      auto& row = panel.CreateChild("Row" + std::to_string(r));
      row.AddComponent<engine::UiRect>().SetRow(0, 40);
      row.AddComponent<engine::Image>();
      row.AddComponent<engine::Text>().text = "Row";
      if (busy < kBusy && r % 4 == 0) {
        row.AddComponent<Accumulator>();
        ++busy;
      }
    }
  }
}

void BM_HeadlessFrame(benchmark::State& state) {
  engine::World world;
  BuildScene(world);
  world.Step(1.0 / 60);  // starts every component
  for (auto _ : state) world.Step(1.0 / 60);
  state.counters["objects"] = kObjects;
  state.counters["busy"] = kBusy;
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// As the driver runs it: the step, then the layout pass.
void BM_HeadlessFrameWithLayout(benchmark::State& state) {
  engine::World world;
  BuildScene(world);
  engine::HeadlessHost host(world, {0, 0, 540, 960});
  host.Frame(1.0 / 60);
  for (auto _ : state) host.Frame(1.0 / 60);
}
BENCHMARK(BM_HeadlessFrameWithLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
