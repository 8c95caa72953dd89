// The on-screen stick: drags from its base, keys, and vector helpers.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerDrag.h"
#include "engine/ui/UiRect.h"

namespace {

using engine::Key;
using engine::Vec2;

// The base is 160 square at (100, 700), so its centre is (180, 780) and the radius of 80 reaches
// its edges. A frame is stepped first so that the components have had their start hook, and the
// layout pass then gives the boxes the places that drags are measured against.
struct Stick {
  engine::World world;
  engine::SceneObject* base = nullptr;
  engine::Joystick* stick = nullptr;
  Stick() {
    base = &world.CreateObject("Joystick");
    base->AddComponent<engine::UiRect>().SetBox(100, 700, 160, 160);  // centre (180, 780)
    stick = &base->AddComponent<engine::Joystick>();
    stick->radius = 80;
    engine::SceneObject& knob = base->CreateChild("Knob");
    knob.AddComponent<engine::UiRect>().SetBox(0, 0, 60, 60);
    stick->handle = knob;
    world.Step(1.0 / 60);
    engine::ComputeLayout(world, {0, 0, 540, 960});
  }
  // Sends the drag straight to the base with its flag set to true, even after PointerUp, so the
  // event itself does not tell that the press has ended.
  void Drag(Vec2 to) { engine::DeliverPointerDrag(*base, {to, true}); }
};

TEST(Joystick, DragFromTheBaseGivesValuesInTheUnitRange) {
  Stick s;
  s.world.PointerDown(*s.base, {{180, 780}, true});
  EXPECT_EQ(s.stick->Horizontal(), 0.0f);
  struct Case {
    Vec2 to;
    float h, v;
  };
  // Each value is the offset from the centre over the radius: (140 - 180) / 80 = -0.5. The
  // vertical sign is turned, so 80 up gives +1. The last offset, (100, 100), is about 141 long and
  // is scaled back to length 1.
  const Case cases[] = {
      {{140, 780}, -0.5f, 0},                 // half left
      {{180, 700}, 0, 1},                     // up (screen y down)
      {{400, 780}, 1, 0},                     // beyond the radius: clamped
      {{280, 880}, 0.7071068f, -0.7071068f},  // diagonal beyond: kept in the circle
  };
  for (const Case& c : cases) {
    s.Drag(c.to);
    EXPECT_NEAR(s.stick->Horizontal(), c.h, 1e-5f) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(s.stick->Vertical(), c.v, 1e-5f) << c.to.x << "," << c.to.y;
  }
  // The knob's rect is only brought up to date by a layout pass, and the last drag is still held
  // here.
  engine::ComputeLayout(s.world, {0, 0, 540, 960});
  const auto& knob = *s.stick->handle->GetComponent<engine::UiRect>();
  // The knob is 60 wide, so x + 30 is its centre, expected near 236.57.
  EXPECT_NEAR(knob.rect.x + 30, 180 + 0.7071068f * 80, 1e-3f);  // the knob shows it
  s.world.PointerUp(*s.base, {{280, 880}, false});
  EXPECT_EQ(s.stick->Horizontal(), 0.0f);
  EXPECT_EQ(s.stick->Vertical(), 0.0f);
  // With the press still held, this point would give -1.
  s.Drag({100, 780});  // a drag with no press held moves nothing
  EXPECT_EQ(s.stick->Horizontal(), 0.0f);
}

TEST(Joystick, ArrowKeysAndWasdDriveIt) {
  Stick s;
  struct Case {
    std::vector<Key> held;
    float h, v;
  };
  // Opposite keys cancel out, and two keys at right angles are scaled to length 1, as a diagonal
  // drag is.
  const Case cases[] = {
      {{Key::Left}, -1, 0},
      {{Key::D}, 1, 0},
      {{Key::W}, 0, 1},
      {{Key::Down}, 0, -1},
      {{Key::Left, Key::Right}, 0, 0},
      {{Key::A, Key::Up}, -0.7071068f, 0.7071068f},
  };
  for (const Case& c : cases) {
    for (Key k : c.held) s.world.KeyEvent(k, true);
    EXPECT_NEAR(s.stick->Horizontal(), c.h, 1e-5f);
    EXPECT_NEAR(s.stick->Vertical(), c.v, 1e-5f);
    for (Key k : c.held) s.world.KeyEvent(k, false);
    EXPECT_EQ(s.stick->Horizontal(), 0.0f);
  }
  // A held drag wins over the keys.
  s.world.KeyEvent(Key::Left, true);
  // The held key alone gives -1 and the drag gives (260 - 180) / 80 = 1, so the result tells which
  // of them was used.
  s.world.PointerDown(*s.base, {{180, 780}, true});
  s.Drag({260, 780});
  EXPECT_EQ(s.stick->Horizontal(), 1.0f);
}

TEST(VectorMath, LengthAndDistance) {
  EXPECT_EQ(engine::Length({3, 4}), 5.0f);
  EXPECT_EQ(engine::Distance({1, 1}, {1, 7}), 6.0f);
  EXPECT_EQ(engine::Distance({2, 2}, {2, 2}), 0.0f);
}

}  // namespace
