// A world window inside the UI (the island map's tab): its sprites are seen and pressed
// through it, only while it is shown; and pointer drags reach the control that was pressed.

#include <gtest/gtest.h>

#include "backends/sdl/PointerInput.h"
#include "backends/sdl/WorldView.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldWindow.h"

namespace engine::sdl {
namespace {

class PressCounter : public Cloneable<PressCounter> {
 public:
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { ++presses; }
  int presses = 0;
};

class WorldWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<UiRect>().Fill();
    canvas.AddComponent<Image>();  // an opaque backdrop over the whole screen
    holder = &canvas.CreateChild("MapHolder");
    holder->AddComponent<UiRect>().SetBox(0, 320, 540, 556);  // centre (270, 598)
    SceneObject& view = holder->CreateChild("MapView");
    view.AddComponent<UiRect>().Fill();
    window = &view.AddComponent<WorldWindow>();
    SceneObject& cam = view.CreateChild("Main Camera");
    auto& camera = cam.AddComponent<Camera>();
    camera.halfHeight = 2.78f;  // 100 pixels a unit in a 556-pixel box
    window->camera = &camera;
    SceneObject& lock = view.CreateChild("cadeado1");
    lock.localPosition = {1, 0};  // screen (370, 598)
    lock.AddComponent<Sprite>();
    lock_ = &lock.AddComponent<PressCounter>();
    SceneObject& arrow = holder->CreateChild("SetaDireito");  // UI over the window
    arrow.AddComponent<UiRect>().SetBox(440, 250, 60, 60);    // screen (440..500, 570..630)
    arrow.AddComponent<Image>();
    world.Step(0.02);
    ComputeLayout(world, {0, 0, 540, 960});
  }
  World world;
  SceneObject* holder = nullptr;
  WorldWindow* window = nullptr;
  PressCounter* lock_ = nullptr;
  PointerInput pointer{world};
};

TEST_F(WorldWindowFixture, SpritesAreSeenAndPressedThroughTheWindowOnlyWhileShown) {
  auto view = WindowView(*window);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->ToScreen({1, 0}), (Vec2{370, 598}));
  EXPECT_EQ(SpritesInDrawOrder(window->Object()).size(), 1u);
  EXPECT_TRUE(SpritesInDrawOrder(world).empty()) << "the world layer leaves the window's sprites out";
  EXPECT_FALSE(MainView(world)) << "the window's camera is not the world layer's";

  pointer.Press({370, 598});
  pointer.Release({370, 598});
  EXPECT_EQ(lock_->presses, 1);
  pointer.Press({470, 598});  // on the arrow: UI over the window takes it
  pointer.Release({470, 598});
  pointer.Press({200, 598});  // open sea: nothing
  pointer.Release({200, 598});
  EXPECT_EQ(lock_->presses, 1);

  holder->SetShown(false);
  ComputeLayout(world, {0, 0, 540, 960});
  EXPECT_TRUE(SpritesInDrawOrder(window->Object()).empty());
  pointer.Press({370, 598});
  pointer.Release({370, 598});
  EXPECT_EQ(lock_->presses, 1) << "a hidden map takes no presses";
  world.Step(0.02);
  EXPECT_TRUE(lock_->IsAlive()) << "but keeps running";
}

TEST(PointerDrag, TheStickFollowsThePointerThatPressedIt) {
  World world;
  SceneObject& base = world.CreateObject("Joystick");
  base.AddComponent<UiRect>().SetBox(40, 720, 180, 180);  // centre (130, 810)
  base.AddComponent<Image>();
  auto& stick = base.AddComponent<Joystick>();
  stick.radius = 70;
  world.Step(0.02);
  ComputeLayout(world, {0, 0, 540, 960});
  PointerInput pointer(world);
  pointer.Press({130, 810});
  pointer.Move({165, 810});
  EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-5f);
  pointer.Move({400, 810});  // off the base: still its drag
  EXPECT_EQ(stick.Horizontal(), 1.0f);
  pointer.Release({400, 810});
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  pointer.Move({165, 810});  // no press held
  EXPECT_EQ(stick.Horizontal(), 0.0f);
}

}  // namespace
}  // namespace engine::sdl
