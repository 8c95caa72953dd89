// The window's cost: frames a second and processor time a frame for a busy screen of
// about 200 boxes and pictures and 60 labels. Run it on a display (xvfb-run -a for
// Xvfb's software rendering). "capped" runs at the game's 60 frames a second (what
// playing costs); "uncapped" shows how fast frames can be made. Counters: fps,
// cpu_ms_per_frame (the whole process), core_share (processor time over wall time), and
// drawn_share (frames drawn over frames run: unchanged frames are not drawn).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL2/SDL_image.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "backends/sdl/App.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A 48 x 48 picture with a soft gradient, like an item icon.
fs::path iconFile() {
  const fs::path dir = fs::temp_directory_path() / ("forjaria-window-bench." + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "icon.png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      const SDL_Rect px{x, y, 1, 1};
      const auto a = static_cast<Uint8>((x - 24) * (x - 24) + (y - 24) * (y - 24) < 500 ? 255 : 0);
      SDL_FillRect(s, &px, SDL_MapRGBA(s->format, static_cast<Uint8>(x * 5), static_cast<Uint8>(y * 5), 160, a));
    }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return file;
}

// 200 boxes in a 10 x 20 grid (plain, rounded, pictures, partly filled) and 60 labels.
// As on the game's screens most boxes are opaque and most pictures untinted; with
// `translucent` every box is see-through and every picture tinted (the worst case for a
// software renderer, which blends pixel by pixel).
void buildScreen(World& world, const fs::path& icon, bool translucent) {
  auto picture = std::make_shared<Picture>(Picture{"icon", icon, 48, 48});
  SceneObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<UiRect>().Fill();
  canvas.AddComponent<Image>().color = {0.1f, 0.1f, 0.14f, 1};
  for (int i = 0; i < 200; ++i) {
    SceneObject& o = canvas.CreateChild("Box" + std::to_string(i));
    o.AddComponent<UiRect>().SetBox(static_cast<float>(i % 10 * 54 + 2), static_cast<float>(i / 10 * 48 + 2), 50, 44);
    auto& img = o.AddComponent<Image>();
    const bool seeThrough = translucent || i % 16 < 4;  // one in four
    img.color = {0.3f + 0.003f * static_cast<float>(i), 0.5f, 0.7f, seeThrough ? 0.9f : 1.0f};
    switch (i % 4) {
      case 0:
        break;
      case 1:
        img.cornerRadius = 10;
        break;
      case 2:
        img.picture = picture;
        if (!seeThrough) img.color = {1, 1, 1, 1};
        break;
      case 3:
        img.drawType = DrawType::Filled;
        img.fillMethod = i % 8 == 3 ? FillMethod::Horizontal : FillMethod::Radial360;
        img.fillAmount = 0.6f;
        break;
    }
  }
  for (int i = 0; i < 60; ++i) {
    SceneObject& o = canvas.CreateChild("Label" + std::to_string(i));
    o.AddComponent<UiRect>().SetBox(static_cast<float>(i % 3 * 180), static_cast<float>(i / 3 * 48), 180, 44);
    auto& t = o.AddComponent<Text>();
    t.text = "Minério " + std::to_string(i) + ": " + std::to_string(i * 37) + " kg";
    t.fontSize = static_cast<float>(16 + i % 3 * 4);
  }
}

// What changes from frame to frame.
enum class Motion {
  Still,       // nothing, as an idle game's screen between its once-a-second changes
  SomeLabels,  // six labels (timers, counters): only their parts are drawn again
  Everything,  // every box changes colour: each frame is drawn whole
};

// maxFps 0: as fast as possible. renderer: "" for the backend's choice.
void BM_Window(benchmark::State& state, int maxFps, Motion motion, bool translucent, const char* renderer) {
  sdl::WindowOptions options;
  options.maxFps = maxFps;
  options.renderer = renderer;
  World world;
  sdl::SdlLibraries libraries(options, false);
  if (!libraries.Ok()) {
    state.SkipWithError(libraries.Error().c_str());
    return;
  }
  buildScreen(world, iconFile(), translucent);
  sdl::App app(world, options);
  std::string error;
  if (!app.Open(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<TextBase*> labels;
  for (int i = 0; i < 6; ++i) labels.push_back(world.Find("Label" + std::to_string(i * 10))->GetComponent<TextBase>());
  std::vector<Image*> boxes;
  for (int i = 0; i < 200; ++i) boxes.push_back(world.Find("Box" + std::to_string(i))->GetComponent<Image>());
  for (int i = 0; i < 10; ++i) app.PlayFrame();  // textures made, caches warm

  const auto wall0 = std::chrono::steady_clock::now();
  const double cpu0 = processSeconds();
  int64_t frames = 0;
  const auto renders0 = app.GetPainter().Renders();
  for (auto _ : state) {
    if (motion != Motion::Still)
      for (TextBase* t : labels) t->text = "Tempo: " + std::to_string(frames);
    if (motion == Motion::Everything)
      for (Image* b : boxes) b->color.g = 0.4f + 0.2f * static_cast<float>(frames % 2);
    app.PlayFrame();
    ++frames;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = processSeconds() - cpu0;
  state.counters["fps"] = static_cast<double>(frames) / wall;
  state.counters["cpu_ms_per_frame"] = 1000 * cpu / static_cast<double>(frames);
  state.counters["core_share"] = cpu / wall;
  state.counters["drawn_share"] =
      static_cast<double>(app.GetPainter().Renders() - renders0) / static_cast<double>(frames);
  state.SetLabel(app.GetWindow().RendererName());
}

#define WINDOW_BENCH(name, ...) \
  BENCHMARK_CAPTURE(BM_Window, name, __VA_ARGS__)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3)
WINDOW_BENCH(capped_still, 60, Motion::Still, false, "");
WINDOW_BENCH(capped_some_labels, 60, Motion::SomeLabels, false, "");
WINDOW_BENCH(capped_everything, 60, Motion::Everything, false, "");
WINDOW_BENCH(uncapped_some_labels, 0, Motion::SomeLabels, false, "");
WINDOW_BENCH(uncapped_everything, 0, Motion::Everything, false, "");
WINDOW_BENCH(capped_everything_translucent, 60, Motion::Everything, true, "");
WINDOW_BENCH(uncapped_everything_translucent, 0, Motion::Everything, true, "");
// For comparison: Mesa's OpenGL, which under Xvfb rasterises on the processor too.
WINDOW_BENCH(capped_everything_opengl, 60, Motion::Everything, false, "opengl");

}  // namespace

BENCHMARK_MAIN();
