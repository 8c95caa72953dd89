// Finding objects by name and by path.

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace {

// Menu > Panel (hidden) > Start;  Menu > Start (shown);  Hud > Gold;  Banner (kept).
// Two tops named "Shop", only the second with a "Buy" below it.
struct Scene {
  engine::World world;
  engine::SceneObject *hiddenStart, *shownStart, *buy, *banner;
  Scene() {
    auto& menu = world.CreateObject("Menu");
    auto& panel = menu.CreateChild("Panel");
    panel.SetShown(false);
    hiddenStart = &panel.CreateChild("Start");
    shownStart = &menu.CreateChild("Start");
    world.CreateObject("Hud").CreateChild("Gold");
    world.CreateObject("Shop");
    buy = &world.CreateObject("Shop").CreateChild("Buy");
    banner = &world.CreateObject("Banner");
    world.KeepAcrossLoads(*banner);
    world.CreateObject("Gold");
  }
};

TEST(Find, ByNameTakesTheFirstInTreeOrderHiddenIncluded) {
  Scene s;
  EXPECT_EQ(s.world.Find("Start"), s.hiddenStart);
  EXPECT_EQ(s.world.Find("Gold"), s.world.Find("Hud")->FindChild("Gold"));  // deep in an earlier top wins
  EXPECT_EQ(s.world.Find("Banner"), s.banner);
  EXPECT_EQ(s.world.Find("Nothing"), nullptr);
}

TEST(Find, ByPath) {
  Scene s;
  struct Case {
    const char* path;
    engine::SceneObject* want;
  };
  const Case cases[] = {
      {"Start", s.shownStart},  // a single name skips hidden objects
      {"Menu/Panel/Start", s.hiddenStart},
      {"/Menu/Start", s.shownStart},
      {"Shop/Buy", s.buy},  // the first "Shop" has no "Buy": the second is tried
      {"Banner", s.banner},
      {"Start/Menu", nullptr},
      {"Panel/Start", nullptr},  // a chain starts at a top-level object
      {"", nullptr},
      {"/", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(s.world.FindByPath(c.path), c.want) << '"' << c.path << '"';
}

TEST(Find, SingleNameFindsNothingWhenAllAreHidden) {
  Scene s;
  s.shownStart->SetShown(false);
  EXPECT_EQ(s.world.FindByPath("Start"), nullptr);
  EXPECT_EQ(s.world.Find("Start"), s.hiddenStart);
}

TEST(Find, ChildrenAndSubtrees) {
  Scene s;
  engine::SceneObject* menu = s.world.Find("Menu");
  EXPECT_EQ(menu->FindChild("Start"), s.shownStart);
  EXPECT_EQ(menu->FindInTree("Start"), s.hiddenStart);
  EXPECT_EQ(menu->Descendants().size(), 4u);
  EXPECT_EQ(menu->Descendants(true).size(), 2u);
  EXPECT_EQ(s.hiddenStart->Path(), "Menu/Panel/Start");
}

}  // namespace
