// The layout pass (anchors, lists, scrolling) and which control a press reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenInputs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace {

using engine::Rect;
using engine::UiRect;
using engine::Vec2;

constexpr Rect kScreen{0, 0, 540, 960};

engine::SceneObject& Box(engine::SceneObject& parent, const char* name, Rect r) {
  auto& o = parent.CreateChild(name);
  o.AddComponent<UiRect>().SetBox(r.x, r.y, r.w, r.h);
  return o;
}

TEST(Layout, AnchorsPlaceBoxesInTheirParent) {
  struct Case {
    const char* what;
    std::function<void(UiRect&)> set;
    Rect want;
  };
  const Case cases[] = {
      {"box", [](UiRect& r) { r.SetBox(10, 20, 100, 50); }, {110, 220, 100, 50}},
      {"fill", [](UiRect& r) { r.Fill(5); }, {105, 205, 190, 90}},
      {"centred top",
       [](UiRect& r) {
         r.SetAnchored({0.5f, 0}, {0.5f, 0}, {0, 10}, {60, 20});
       },
       {170, 210, 60, 20}},
      {"bottom right",
       [](UiRect& r) {
         r.SetAnchored({1, 1}, {1, 1}, {0, 0}, {30, 30});
       },
       {270, 270, 30, 30}},
      {"row", [](UiRect& r) { r.SetRow(40, 25, 10, 20); }, {110, 240, 170, 25}},
  };
  for (const Case& c : cases) {
    engine::World world;
    auto& parent = world.CreateObject("Parent");
    parent.AddComponent<UiRect>().SetBox(100, 200, 200, 100);
    c.set(parent.CreateChild("Child").AddComponent<UiRect>());
    engine::ComputeLayout(world, kScreen);
    EXPECT_EQ(world.Find("Child")->GetComponent<UiRect>()->rect, c.want) << c.what;
  }
}

TEST(Layout, ObjectsWithoutABoxPassTheirParentsOn) {
  engine::World world;
  auto& panel = Box(world.CreateObject("Root"), "Panel", {50, 60, 200, 100});
  auto& group = panel.CreateChild("Group");
  group.CreateChild("Inner").AddComponent<UiRect>().Fill();
  engine::ComputeLayout(world, kScreen);
  EXPECT_EQ(world.Find("Inner")->GetComponent<UiRect>()->rect, (Rect{50, 60, 200, 100}));
}

struct ListFixture {
  engine::World world;
  engine::VerticalList* list = nullptr;
  ListFixture(int rows, float rowHeight) {
    auto& box = Box(world.CreateObject("Root"), "List", {0, 100, 300, 200});
    list = &box.AddComponent<engine::VerticalList>();
    list->spacing = 10;
    list->paddingTop = 5;
    list->paddingBottom = 5;
    list->paddingLeft = 20;
    for (int i = 0; i < rows; ++i) {
      auto& row = box.CreateChild("Row" + std::to_string(i));
      row.AddComponent<UiRect>().SetRow(0, rowHeight);
      row.AddComponent<engine::Button>();
    }
  }
  Rect RowRect(int i) { return world.Find("Row" + std::to_string(i))->GetComponent<UiRect>()->rect; }
};

TEST(Layout, ListStacksItsShownRowsAndSkipsHiddenOnes) {
  ListFixture f(4, 40);
  f.world.Find("Row1")->SetShown(false);
  engine::ComputeLayout(f.world, kScreen);
  EXPECT_EQ(f.RowRect(0), (Rect{20, 105, 280, 40}));
  EXPECT_EQ(f.RowRect(2), (Rect{20, 155, 280, 40}));
  EXPECT_EQ(f.RowRect(3), (Rect{20, 205, 280, 40}));
  EXPECT_FLOAT_EQ(f.list->ContentHeight(), 5 + 40 * 3 + 10 * 2 + 5);
  EXPECT_FLOAT_EQ(f.list->MaxScroll(), 0);
}

TEST(Layout, ScrollIsKeptWithinTheOverflow) {
  struct Case {
    float scroll;
    float kept;
  };
  // 10 rows of 40 with 10 between and 5 of padding at each end: 500 of content in 200.
  for (Case c : {Case{-50, 0}, Case{120, 120}, Case{300, 300}, Case{1000, 300}}) {
    ListFixture f(10, 40);
    f.list->scroll = c.scroll;
    engine::ComputeLayout(f.world, kScreen);
    EXPECT_FLOAT_EQ(f.list->scroll, c.kept) << c.scroll;
    EXPECT_FLOAT_EQ(f.RowRect(0).y, 105 - c.kept) << c.scroll;
  }
}

TEST(Layout, RowsScrolledOutOfTheListCannotBePressed) {
  ListFixture f(10, 40);
  f.list->scroll = 100;
  engine::ComputeLayout(f.world, kScreen);
  // Row 0 now sits at y 5..45, above the list's box (100..300).
  EXPECT_EQ(engine::HitTest(f.world, {40, 20}), nullptr);
  EXPECT_EQ(engine::HitTest(f.world, {40, 115}), f.world.Find("Row2"));
}

// A list of 100 rows of 40 (with a label each) in a 200 high box: what the pass places.
struct LongList : ListFixture {
  LongList() : ListFixture(100, 40) {
    for (int i = 0; i < 100; ++i) {
      auto& label = world.Find("Row" + std::to_string(i))->CreateChild("Label" + std::to_string(i));
      label.AddComponent<UiRect>().Fill();
      label.AddComponent<engine::Text>().text = "row";
    }
  }
  UiRect& Box(const std::string& name) { return *world.Find(name)->GetComponent<UiRect>(); }
  std::vector<std::string> Placed() {
    std::vector<std::string> out;
    engine::ForEachPlaced(world, [&](engine::SceneObject& o) { out.push_back(o.Name()); });
    return out;
  }
};

TEST(Layout, RowsFarOutOfViewArePlacedButWhatTheyHoldIsNot) {
  LongList f;
  f.list->scroll = 1000;  // rows 20..23 in view (y 105 + 50 i - 1000 in 100..300)
  engine::ComputeLayout(f.world, kScreen);
  // Every row still gets its box, so the list's length and scroll stay exact.
  EXPECT_FLOAT_EQ(f.list->ContentHeight(), 5 + 100 * 40 + 99 * 10 + 5);
  EXPECT_EQ(f.RowRect(99), (Rect{20, 105 + 50 * 99 - 1000, 280, 40}));
  struct Case {
    int row;
    bool culled;
  };
  // In view, or within half the list's height (100) of it: laid out whole.
  for (Case c : {Case{0, true}, Case{17, true}, Case{18, false}, Case{21, false}, Case{25, false}, Case{26, true},
                 Case{99, true}}) {
    const std::string row = "Row" + std::to_string(c.row);
    EXPECT_EQ(f.Box(row).culled, c.culled) << row;
    if (!c.culled) {
      EXPECT_EQ(f.Box("Label" + std::to_string(c.row)).rect, f.RowRect(c.row)) << row;
    }
  }
  const auto placed = f.Placed();
  EXPECT_EQ(std::count(placed.begin(), placed.end(), "Row0"), 1) << "a culled row is visited itself";
  EXPECT_EQ(std::count(placed.begin(), placed.end(), "Label0"), 0) << "what it holds is not";
  EXPECT_EQ(std::count(placed.begin(), placed.end(), "Label21"), 1);
}

TEST(Layout, ARowScrolledAwayKeepsNoStaleBoxThatCouldBePressed) {
  LongList f;
  f.world.Find("Label0")->AddComponent<engine::Button>();
  engine::ComputeLayout(f.world, kScreen);
  EXPECT_EQ(engine::HitTest(f.world, {40, 120}), f.world.Find("Label0"));
  f.list->scroll = 2000;  // row 0 far above; its label's box is left as it was
  engine::ComputeLayout(f.world, kScreen);
  EXPECT_TRUE(f.Box("Row0").culled);
  EXPECT_NE(engine::HitTest(f.world, {40, 120}), f.world.Find("Label0"));
  EXPECT_EQ(engine::HitTest(f.world, {40, 120}), f.world.Find("Row40"));  // now at 105 + 50 * 40 - 2000
}

TEST(Layout, TheWholeLayoutPlacesEveryRow) {
  LongList f;
  f.list->scroll = 1000;
  engine::ComputeWholeLayout(f.world, kScreen);
  EXPECT_FALSE(f.Box("Row0").culled);
  EXPECT_EQ(f.Box("Label0").rect, f.RowRect(0));
  EXPECT_EQ(f.Box("Label99").rect, f.RowRect(99));
  EXPECT_EQ(f.Placed().size(), 1u + 1u + 100u * 2u);  // root, list, rows and labels
}

// The pass keeps what it found among a list's rows between passes: every change of a row
// made since (through the tree or straight on its box) shows in the next pass just as a
// list laid out for the first time places it.
TEST(Layout, AListLaidOutAgainFollowsEveryChangeOfItsRows) {
  struct Case {
    const char* what;
    std::function<void(LongList&)> change;
  };
  const Case cases[] = {
      {"nothing", [](LongList&) {}},
      {"a row's height set on its box",
       [](LongList& f) { f.Box("Row3").SetDesignHeight(f.Box("Row3").DesignHeight() + 25); }},
      {"a row's width set on its box",
       [](LongList& f) {
         f.Box("Row60").SetOffsetMin({15, f.Box("Row60").OffsetMin().y});
       }},
      {"a row hidden", [](LongList& f) { f.world.Find("Row2")->SetShown(false); }},
      {"a row deactivated", [](LongList& f) { f.world.Find("Row30")->SetActive(false); }},
      {"a row added",
       [](LongList& f) { f.world.Find("List")->CreateChild("New").AddComponent<UiRect>().SetRow(0, 70); }},
      {"a row given its box late",
       [](LongList& f) {
         auto& late = f.world.Find("List")->CreateChild("Late");
         engine::ComputeLayout(f.world, kScreen);
         late.AddComponent<UiRect>().SetRow(0, 90);
       }},
      {"a row removed",
       [](LongList& f) {
         f.world.Destroy(*f.world.Find("Row1"));
         f.world.Step(1.0 / 60);
       }},
      {"a row moved to the top", [](LongList& f) { f.world.Find("Row50")->MoveToFirst(); }},
      {"spacing and padding changed",
       [](LongList& f) {
         f.list->spacing = 3;
         f.list->paddingTop = 12;
         f.list->paddingBottom = 40;
       }},
      {"scrolled far down", [](LongList& f) { f.list->scroll = 3000; }},
      {"the list's box moved",
       [](LongList& f) {
         f.Box("List").SetOffsetMin(f.Box("List").OffsetMin() + Vec2{0, 50});
       }},
      {"what a row in view holds moved",
       [](LongList& f) {
         f.Box("Label21").SetOffsetMin({7, f.Box("Label21").OffsetMin().y});
       }},
      {"laid out whole, then as usual", [](LongList& f) { engine::ComputeWholeLayout(f.world, kScreen); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LongList f;
    f.list->scroll = 1000;
    engine::ComputeLayout(f.world, kScreen);
    c.change(f);
    engine::ComputeLayout(f.world, kScreen);
    // A copy of the list starts with nothing kept: laid out in the same place, it is the truth.
    engine::SceneObject& list = *f.world.Find("List");
    engine::SceneObject& fresh = f.world.Instantiate(list, list.Parent());
    engine::ComputeLayout(f.world, kScreen);
    ASSERT_EQ(list.ChildCount(), fresh.ChildCount());
    EXPECT_FLOAT_EQ(f.list->ContentHeight(), fresh.GetComponent<engine::VerticalList>()->ContentHeight());
    for (size_t i = 0; i < list.ChildCount(); ++i) {
      const UiRect* got = list.Child(i)->GetComponent<UiRect>();
      const UiRect* want = fresh.Child(i)->GetComponent<UiRect>();
      if (!got || !list.Child(i)->Shown() || !list.Child(i)->Active()) continue;
      EXPECT_EQ(got->rect, want->rect) << list.Child(i)->Name();
      EXPECT_EQ(got->clip, want->clip) << list.Child(i)->Name();
      EXPECT_EQ(got->culled, want->culled) << list.Child(i)->Name();
      if (got->culled || list.Child(i)->ChildCount() == 0) continue;
      EXPECT_EQ(list.Child(i)->Child(0)->GetComponent<UiRect>()->rect,
                fresh.Child(i)->Child(0)->GetComponent<UiRect>()->rect)
          << list.Child(i)->Name();
    }
  }
}

// Screen > Button (with a label and an icon) and, drawn later, a Panel over part of it.
struct PressFixture {
  engine::World world;
  engine::SceneObject* button;
  engine::SceneObject* panel;
  PressFixture() {
    auto& screen = world.CreateObject("Screen");
    screen.AddComponent<UiRect>().Fill();
    button = &Box(screen, "Button", {100, 100, 200, 80});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    Box(*button, "Label", {0, 0, 200, 80}).AddComponent<engine::Text>().text = "Buy";
    Box(*button, "Icon", {0, 0, 40, 80}).AddComponent<engine::Image>();
    panel = &Box(screen, "Panel", {250, 50, 200, 300});
    panel->AddComponent<engine::Image>();
    engine::ComputeLayout(world, kScreen);
  }
};

TEST(HitTest, FindsTheControlThatTakesThePress) {
  struct Case {
    Vec2 at;
    const char* want;  // null: nothing takes it
  };
  const Case cases[] = {
      {{200, 140}, "Button"},  // over the label, which does not take presses
      {{110, 140}, "Button"},  // over the icon, an image inside the button
      {{280, 140}, nullptr},   // the panel is drawn over the button there
      {{50, 50}, nullptr},     // nothing there
  };
  for (const Case& c : cases) {
    PressFixture f;
    engine::SceneObject* hit = engine::HitTest(f.world, c.at);
    EXPECT_EQ(hit, c.want ? f.world.Find(c.want) : nullptr) << c.at.x << "," << c.at.y;
  }
}

TEST(HitTest, PanelThatLetsPressesThroughOrIsHiddenDoesNotBlock) {
  PressFixture f;
  f.panel->GetComponent<engine::Image>()->blocksPointer = false;
  EXPECT_EQ(engine::HitTest(f.world, {280, 140}), f.button);
  f.panel->GetComponent<engine::Image>()->blocksPointer = true;
  f.panel->SetShown(false);
  EXPECT_EQ(engine::HitTest(f.world, {280, 140}), f.button);
  f.button->SetShown(false);
  EXPECT_EQ(engine::HitTest(f.world, {200, 140}), nullptr);
}

}  // namespace

TEST(Layout, TheFingerprintFollowsWhatCanBeSeenAndTheSizesOfRowsOutOfView) {
  LongList f;
  f.list->scroll = 1000;  // rows 18..25 laid out whole, the others culled
  engine::ComputeLayout(f.world, kScreen);
  const uint64_t start = engine::ScreenInputsOf(f.world).hash;
  auto hashAfter = [&](auto change) {
    change();
    engine::ComputeLayout(f.world, kScreen);
    return engine::ScreenInputsOf(f.world).hash;
  };
  // A culled row's look cannot be seen...
  EXPECT_EQ(hashAfter([&] { f.world.Find("Row0")->localRotation = 30; }), start);
  f.world.Find("Row0")->localRotation = 0;
  EXPECT_EQ(hashAfter([&] { f.world.Find("Label0")->GetComponent<engine::Text>()->text = "other"; }), start);
  // ...but its height moves the rows below it, and what is in view counts whole.
  const float row0 = f.Box("Row0").DesignHeight();
  EXPECT_NE(hashAfter([&] { f.Box("Row0").SetDesignHeight(row0 + 10); }), start);
  f.Box("Row0").SetDesignHeight(row0);
  EXPECT_EQ(hashAfter([] {}), start);
  EXPECT_NE(hashAfter([&] { f.world.Find("Label21")->GetComponent<engine::Text>()->text = "other"; }), start);
  f.world.Find("Label21")->GetComponent<engine::Text>()->text = "row";
  // A turn of a shown parent turns what it holds.
  EXPECT_NE(hashAfter([&] { f.world.Find("Row21")->localRotation = 30; }), start);
}
