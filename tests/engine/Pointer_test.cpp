// Buttons and toggles act when the pointer is released over them.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace {

// One row is one press and release on a single object. The clicks field is how many callbacks a
// button owes for it, and the toggle test reads 1 there as "this gesture flips the toggle".
struct Gesture {
  const char* what;
  bool press;
  bool releaseOver;
  bool interactable;
  bool enabled;
  int clicks;
};

constexpr Gesture kGestures[] = {
    {"press and release over it", true, true, true, true, 1}, {"released outside", true, false, true, true, 0},
    {"release with no press", false, true, true, true, 0},    {"not interactable", true, true, false, true, 0},
    {"component disabled", true, true, true, false, 0},
};

// The release is sent even when the row has no press, which is how "release with no press" reaches
// the component.
void Play(engine::World& world, engine::SceneObject& o, const Gesture& g) {
  if (g.press) world.PointerDown(o);
  engine::PointerEvent up;
  up.over = g.releaseOver;
  world.PointerUp(o, up);
}

TEST(Pointer, ButtonActsOnReleaseOverIt) {
  for (const Gesture& g : kGestures) {
    engine::World world;
    auto& o = world.CreateObject("Buy");
    auto& button = o.AddComponent<engine::Button>();
    button.interactable = g.interactable;
    button.enabled = g.enabled;
    int clicks = 0;
    button.OnRelease([&] { ++clicks; });
    // Spelled out instead of calling Play, so that the count can be checked between press and
    // release.
    if (g.press) {
      world.PointerDown(o);
      EXPECT_EQ(clicks, 0) << g.what << ": acted on the press";
    }
    engine::PointerEvent up;
    up.over = g.releaseOver;
    world.PointerUp(o, up);
    EXPECT_EQ(clicks, g.clicks) << g.what;
    EXPECT_FALSE(button.Pressed()) << g.what;
  }
}

TEST(Pointer, ToggleFlipsOnReleaseOverIt) {
  for (const Gesture& g : kGestures) {
    engine::World world;
    auto& o = world.CreateObject("AutoSell");
    auto& toggle = o.AddComponent<engine::Toggle>();
    toggle.interactable = g.interactable;
    toggle.enabled = g.enabled;
    // Keeps every reported value, not just a count. Two plays of an acting row must give true then
    // false; for the other rows even a flip and a flip back would show.
    std::vector<bool> changes;
    toggle.OnChanged([&](bool on) { changes.push_back(on); });
    Play(world, o, g);
    Play(world, o, g);
    const bool acts = g.clicks == 1;
    EXPECT_EQ(changes, acts ? (std::vector<bool>{true, false}) : std::vector<bool>{}) << g.what;
  }
}

TEST(Pointer, SettingAToggleQuietlyCallsNobody) {
  engine::World world;
  auto& toggle = world.CreateObject("T").AddComponent<engine::Toggle>();
  int calls = 0;
  toggle.OnChanged([&](bool) { ++calls; });
  toggle.SetIsOn(true, false);
  // The toggle is already on, so this call, though not a quiet one, has no change to report.
  toggle.SetIsOn(true);
  EXPECT_TRUE(toggle.isOn);
  EXPECT_EQ(calls, 0);
}

}  // namespace
