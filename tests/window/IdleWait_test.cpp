// A window whose picture stays the same neither lays out nor draws, and waits for the
// next due time instead of running frames; the frame clock keeps real time across waits.

#include <gtest/gtest.h>

#include <string>

#include "WindowTestKit.h"
#include "backends/sdl/App.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace forjaria_test {
namespace {

using engine::sdl::App;
using engine::sdl::SdlLibraries;
using engine::sdl::WindowOptions;

// What the alarm saw, kept outside the scene: the closed world has taken its objects down.
struct Rung {
  double at = -1;
  std::string shownAtClose;
};

// Writes its label once its time has come, then closes the game a second later.
class Alarm : public engine::Cloneable<Alarm> {
 public:
  double at = 0.5;
  engine::TextBase* label = nullptr;
  Rung* rung = nullptr;
  void OnUpdate() override {
    const double now = GetWorld().GetClocks().FrameTimeExact();
    if (rung->at < 0 && now >= at) {
      rung->at = now;
      label->text = "rang";
    } else if (rung->at >= 0 && now >= at + 1) {
      rung->shownAtClose = label->text;
      GetWorld().Send(engine::AppEvent::Close);
    }
  }
  double NextUpdateDue() const override { return rung->at < 0 ? at : at + 1; }
};

WindowOptions paced() {
  WindowOptions o;
  o.maxFps = 60;
  o.fitDisplay = false;
  return o;
}

TEST(IdleWindow, WaitsForTheNextDueTimeAndDrawsOnlyWhatChanged) {
  engine::World world;
  engine::SceneObject& screen = world.CreateObject("Screen");
  screen.AddComponent<engine::UiRect>().Fill();
  screen.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.2f, 1};
  engine::SceneObject& text = screen.CreateChild("Label");
  text.AddComponent<engine::UiRect>().SetBox(20, 20, 300, 60);
  auto& label = text.AddComponent<engine::Text>();
  label.text = "waiting";
  auto& alarm = screen.AddComponent<Alarm>();
  alarm.label = &label;
  Rung rung;
  alarm.rung = &rung;

  SdlLibraries libs{paced(), false};
  ASSERT_TRUE(libs.Ok()) << libs.Error();
  App app{world, paced()};
  std::string error;
  ASSERT_TRUE(app.Open(error)) << error;
  int frames = 0;
  const Uint64 end = SDL_GetTicks64() + 10000;
  while (SDL_GetTicks64() < end && app.PlayFrame()) ++frames;

  ASSERT_TRUE(world.Closed());
  EXPECT_EQ(rung.shownAtClose, "rang");
  // It rang in the first frame past its time, though the loop slept up to it.
  EXPECT_GE(rung.at, 0.5);
  EXPECT_GT(app.Waits(), 0u);
  // 1.5 s at 60 frames a second would be 90 frames; sleeping, a handful.
  EXPECT_LT(frames, 45) << "waits: " << app.Waits();
  EXPECT_GT(app.GetPainter().Skipped(), 0u) << "unchanged frames were found without a layout";
  EXPECT_GE(app.GetPainter().Renders(), 2u) << "the first frame and the one that rang";
}

}  // namespace
}  // namespace forjaria_test
