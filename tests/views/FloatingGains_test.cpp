// Gains rise over the deposit that earned them, and only where that deposit can be seen:
// not over one scrolled out of its list's view (which, far out of it, keeps the box of an
// earlier layout, or none at all).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "game/views/FloatingGains.h"

namespace {

TEST(FloatingGains, RiseOverPanelsInViewAndNotOverThoseFarOutOfIt) {
  engine::World world;
  const engine::Rect screen{0, 0, 540, 960};
  engine::SceneObject& layer = world.CreateObject("FloatingGains");
  layer.AddComponent<engine::UiRect>().Fill();
  layer.AddComponent<FloatingGains>();
  engine::SceneObject& list = world.CreateObject("List");
  list.AddComponent<engine::UiRect>().SetBox(0, 100, 540, 400);
  auto& rows = list.AddComponent<engine::VerticalList>();
  std::vector<engine::SceneObject*> panels;
  for (int i = 0; i < 40; ++i) {
    engine::SceneObject& row = list.CreateChild("Row" + std::to_string(i));
    row.AddComponent<engine::UiRect>().SetBox(0, 0, 540, 120);
    engine::SceneObject& panel = row.CreateChild("Panel");
    panel.AddComponent<engine::UiRect>().Fill(4);
    panels.push_back(&panel);
  }
  auto shown = [&] {
    size_t n = 0;
    for (size_t i = 0; i < layer.ChildCount(); ++i) n += !layer.Child(i)->PendingDestroy();
    return n;
  };
  world.Step(1.0 / 60);
  engine::ComputeLayout(world, screen);
  FloatingGains::Show(*panels[0], 5, 0);
  EXPECT_EQ(shown(), 1u) << "in view";
  FloatingGains::Show(*panels[3], 0, 5);
  EXPECT_EQ(shown(), 2u) << "partly in view";
  FloatingGains::Show(*panels[4], 5, 0);
  EXPECT_EQ(shown(), 2u) << "just below what the list shows";
  FloatingGains::Show(*panels[30], 5, 0);
  EXPECT_EQ(shown(), 2u) << "far below the view: never placed";
  // Scrolled to the end, the first rows keep the boxes they had on screen.
  rows.scroll = 1e6f;
  engine::ComputeLayout(world, screen);
  FloatingGains::Show(*panels[1], 5, 0);
  EXPECT_EQ(shown(), 2u) << "far above the view: an old box";
  FloatingGains::Show(*panels[39], 0, 7);
  EXPECT_EQ(shown(), 3u) << "the last row, now in view";
}

}  // namespace
