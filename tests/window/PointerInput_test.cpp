/*
 * Drives PointerInput with scripted presses, moves, wheel turns and releases, given in pixels of a
 * 540 by 960 screen, and checks which control reacts. The fixture builds the scene, steps it once
 * and computes the layout. UI hits are judged against the boxes of that layout, so a test that
 * scrolls the list or adds a panel computes it again before the next press. Results come back
 * through click counters, the list's scroll and the PressCounter on a world sprite.
 */
#include "backends/sdl/PointerInput.h"

#include <gtest/gtest.h>

#include "backends/sdl/WorldView.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace engine::sdl {
namespace {

// A control that acts on press, as the island map's locks do.
class PressCounter : public Cloneable<PressCounter> {
 public:
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { ++presses; }
  int presses = 0;
};

// A screen with a button, a list of ten button rows, and a world sprite that takes presses.
class PointerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<UiRect>().Fill();
    button = &AddButton(canvas, "Ok", {20, 20, 200, 60});
    SceneObject& list = canvas.CreateChild("List");
    list.AddComponent<UiRect>().SetBox(20, 100, 300, 300);
    listBox = &list.AddComponent<VerticalList>();
    listBox->spacing = 0;
    for (int i = 0; i < 10; ++i) {
      SceneObject& row = list.CreateChild("Row" + std::to_string(i));
      row.AddComponent<UiRect>().SetRow(0, 100);
      rows.push_back(&row.AddComponent<Button>());
      // The index is captured by value, so each row reports its own number and rowClicks shows
      // which rows acted, in order.
      row.GetComponent<Button>()->OnRelease([this, i] { rowClicks.push_back(i); });
    }
    SceneObject& cam = world.CreateObject("Main Camera");
    cam.AddComponent<Camera>().halfHeight = 5;  // 96 pixels a unit
    SceneObject& lock = world.CreateObject("cadeado");
    lock.localPosition = {0, -3};  // 288 pixels below the centre: screen (270, 768)
    lock.AddComponent<Sprite>().size = {1, 1};
    lock_ = &lock.AddComponent<PressCounter>();
    world.Step(0.02);
    ComputeLayout(world, {0, 0, 540, 960});
  }

  Button& AddButton(SceneObject& parent, const std::string& name, Rect r) {
    SceneObject& o = parent.CreateChild(name);
    o.AddComponent<UiRect>().SetBox(r.x, r.y, r.w, r.h);
    o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.OnRelease([this] { ++clicks; });
    return b;
  }

  World world;
  // Declared after world because members are built in order and this one takes the world in its
  // constructor.
  PointerInput input{world};
  Button* button = nullptr;
  VerticalList* listBox = nullptr;
  std::vector<Button*> rows;
  std::vector<int> rowClicks;
  PressCounter* lock_ = nullptr;
  int clicks = 0;
};

struct ClickCase {
  const char* name;
  Vec2 press;
  Vec2 release;
  int clicks;
};

class Clicks : public PointerFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, AButtonActsOnReleaseOverIt) {
  const ClickCase& c = GetParam();
  input.Press(c.press);
  EXPECT_EQ(clicks, 0) << "a button must not act on press";
  input.Move(c.release);
  input.Release(c.release);
  EXPECT_EQ(clicks, c.clicks) << c.name;
  EXPECT_FALSE(button->Pressed());
}

// The button covers x 20 to 220 and y 20 to 80. The first case moves 10 by 5 pixels and stays
// inside; x = 400 lies outside it in the other two.
INSTANTIATE_TEST_SUITE_P(Table, Clicks,
                         ::testing::Values(ClickCase{"inside", {100, 50}, {110, 55}, 1},
                                           ClickCase{"slid off", {100, 50}, {400, 50}, 0},
                                           ClickCase{"pressed elsewhere", {400, 50}, {100, 50}, 0}));

TEST_F(PointerFixture, DraggingAListScrollsItAndCancelsTheRowUnderThePress) {
  input.Press({100, 150});
  input.Move({100, 145});  // within the threshold: still a press
  EXPECT_TRUE(rows[0]->Pressed());
  input.Move({100, 90});
  input.Release({100, 90});
  // The scroll is the whole travel since the press, 150 - 90 = 60, including the 5 pixels that
  // were still within the threshold.
  EXPECT_FLOAT_EQ(listBox->scroll, 60);
  EXPECT_TRUE(rowClicks.empty());
  EXPECT_FALSE(rows[0]->Pressed());
  ComputeLayout(world, {0, 0, 540, 960});
  input.Press({100, 150});  // now over row 1 (rows are 100 high, moved up by 60)
  input.Release({100, 150});
  EXPECT_EQ(rowClicks, std::vector<int>{1});
}

TEST_F(PointerFixture, TheWheelScrollsTheListUnderThePointerOnly) {
  input.Wheel({400, 500}, -1);
  EXPECT_FLOAT_EQ(listBox->scroll, 0);
  input.Wheel({100, 200}, -2);  // towards the user: further down the list
  EXPECT_FLOAT_EQ(listBox->scroll, 2 * kWheelStep);
  ComputeLayout(world, {0, 0, 540, 960});
  // A turn this large the other way would carry the scroll far below zero; the layout that follows
  // brings it back to 0, the top of the list.
  input.Wheel({100, 200}, 100);
  ComputeLayout(world, {0, 0, 540, 960});
  EXPECT_FLOAT_EQ(listBox->scroll, 0);  // the layout keeps it in range
}

TEST_F(PointerFixture, WorldControlsGetThePressThroughTheCamera) {
  input.Press({270, 768});
  input.Release({270, 768});
  EXPECT_EQ(lock_->presses, 1);
  // At 96 pixels a unit the sprite covers x 222 to 318, so 330 misses it and the count stays at 1.
  input.Press({270 + 60, 768});  // beyond the half unit
  EXPECT_EQ(lock_->presses, 1);
  input.Release({330, 768});
}

TEST_F(PointerFixture, UiAboveTheWorldTakesThePressFirst) {
  SceneObject& panel = world.Find("Canvas")->CreateChild("Panel");
  panel.AddComponent<UiRect>().SetBox(200, 700, 140, 140);
  panel.AddComponent<Image>();  // blocks presses, takes none
  // Gives the new panel its box: x 200 to 340 and y 700 to 840, which covers the lock's centre at
  // (270, 768).
  ComputeLayout(world, {0, 0, 540, 960});
  input.Press({270, 768});
  input.Release({270, 768});
  EXPECT_EQ(lock_->presses, 0);
}

TEST_F(PointerFixture, CancellingReleasesWithoutActing) {
  input.Press({100, 50});
  input.Cancel();
  input.Release({100, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->Pressed());
}

TEST_F(PointerFixture, AHiddenButtonCannotBeClicked) {
  input.Press({100, 50});
  // Hidden between press and release with no layout in between, so the release itself has to
  // respect the hidden state.
  button->Object().SetShown(false);
  input.Release({100, 50});
  EXPECT_EQ(clicks, 0);
  ComputeLayout(world, {0, 0, 540, 960});
  input.Press({100, 50});
  EXPECT_EQ(input.Pressed(), nullptr);
}

TEST(WorldViewMath, ScreenAndWorldAreInverse) {
  // The view is centred on (3, -2) at 48 pixels a unit. The point (4, -1) is one unit right and
  // one up, so it lands at (318, 432).
  const WorldView v{{3, -2}, 48, {}};
  const Vec2 s = v.ToScreen({4, -1});
  EXPECT_FLOAT_EQ(s.x, 270 + 48);
  EXPECT_FLOAT_EQ(s.y, 480 - 48);  // world y up is screen y down
  const Vec2 w = v.ToWorld(s);
  EXPECT_FLOAT_EQ(w.x, 4);
  EXPECT_FLOAT_EQ(w.y, -1);
}

}  // namespace
}  // namespace engine::sdl
