// Copies of templates: deep, independent, pointing at their own objects, then started.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/Probe.h"

namespace {

using Lines = std::vector<std::string>;

// A plain value that shows whether two copies share state.
class Counter : public engine::Cloneable<Counter> {
 public:
  int value = 0;
};

// Holds references into its own tree, as a slot holds its icon and counter.
class Linker : public engine::Cloneable<Linker> {
 public:
  engine::ObjectRef icon;
  engine::Ref<Counter> counter;
  // The map leads from the objects and components of the source to their copies. Without these
  // calls the references in a copy would still point into the template.
  void RemapRefs(const engine::CloneMap& map) override {
    icon.Remap(map);
    counter.Remap(map);
  }
};

// Slot (Counter, Linker, Probe) > Icon (Image): a template, outside the world.
struct SlotTemplate {
  std::shared_ptr<engine::SceneObject> root = engine::SceneObject::Create("Slot");
  // The probe holds this journal by shared pointer, so copies of the template write into the same
  // list as the template's own probe would.
  probe::Journal journal = probe::NewJournal();
  SlotTemplate() {
    root->SetTag("slot");
    root->AddComponent<Counter>().value = 5;
    root->AddComponent<probe::Probe>(journal, "slot");
    auto& icon = root->CreateChild("Icon");
    icon.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    auto& link = root->AddComponent<Linker>();
    // Both links point inside the template's own tree, which is the case that remapping has to
    // handle.
    link.icon = &icon;
    link.counter = root->GetComponent<Counter>();
  }
};

TEST(Templates, CopyIsNamedAfterTheTemplateAndKeepsItsSettings) {
  engine::World world;
  SlotTemplate t;
  auto& list = world.CreateObject("List");
  engine::SceneObject& copy = world.Instantiate(*t.root, &list);
  EXPECT_EQ(copy.Name(), "Slot(Clone)");
  EXPECT_EQ(copy.Tag(), "slot");
  EXPECT_EQ(copy.Parent(), &list);
  EXPECT_EQ(copy.GetComponent<Counter>()->value, 5);
  ASSERT_NE(copy.FindChild("Icon"), nullptr);
  EXPECT_EQ(copy.FindChild("Icon")->GetComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(world.Find("Slot"), nullptr);  // the template itself is not in the scene
}

TEST(Templates, CopiesHaveTheirOwnComponents) {
  engine::World world;
  SlotTemplate t;
  engine::SceneObject& a = world.Instantiate(*t.root);
  engine::SceneObject& b = world.Instantiate(*t.root);
  // Changes one copy at the root and in a child. The template and the other copy must keep 5 and
  // red, so the copying has to reach down the tree.
  a.GetComponent<Counter>()->value = 9;
  a.FindChild("Icon")->GetComponent<engine::Image>()->color = {0, 1, 0, 1};
  EXPECT_EQ(t.root->GetComponent<Counter>()->value, 5);
  EXPECT_EQ(b.GetComponent<Counter>()->value, 5);
  EXPECT_EQ(t.root->FindChild("Icon")->GetComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
}

TEST(Templates, CopyReferencesPointAtTheCopy) {
  engine::World world;
  SlotTemplate t;
  engine::SceneObject& copy = world.Instantiate(*t.root);
  auto* link = copy.GetComponent<Linker>();
  // Compared by address: a reference left on the template would hold an equal icon and counter,
  // yet the wrong ones.
  EXPECT_EQ(link->icon.Get(), copy.FindChild("Icon"));
  EXPECT_EQ(link->counter.Get(), copy.GetComponent<Counter>());
  // The template's own references are left alone.
  EXPECT_EQ(t.root->GetComponent<Linker>()->icon.Get(), t.root->FindChild("Icon"));
}

TEST(Templates, CopyIsCreatedAtOnceAndStartedOnTheNextFrame) {
  engine::World world;
  SlotTemplate t;
  world.Instantiate(*t.root);
  // OnCreate has run by the time Instantiate returns. The single entry also shows that the
  // template's own probe, outside the world, got no hook.
  EXPECT_EQ(*t.journal, Lines{"slot:create"});
  world.Step(1.0 / 60);
  EXPECT_EQ(*t.journal, (Lines{"slot:create", "slot:start", "slot:update"}));
}

TEST(Templates, CopyOfALiveButtonDoesNotCarryItsCallbacks) {
  engine::World world;
  auto& live = world.CreateObject("Buy");
  int clicks = 0;
  live.AddComponent<engine::Button>().OnRelease([&] { ++clicks; });
  // The source may be an object living in the scene as well as a template.
  engine::SceneObject& copy = world.Instantiate(live);
  EXPECT_EQ(copy.Name(), "Buy(Clone)");
  copy.GetComponent<engine::Button>()->Click();
  EXPECT_EQ(clicks, 0);
  // Shows that the original kept its callback and that Click does call it, so the zero above means
  // something.
  live.GetComponent<engine::Button>()->Click();
  EXPECT_EQ(clicks, 1);
}

TEST(Templates, CopyPlacedAtAWorldPositionUnderAMovedParent) {
  engine::World world;
  SlotTemplate t;
  auto& parent = world.CreateObject("Map");
  parent.localPosition = {10, 20};
  parent.localScale = {2, 2};
  engine::SceneObject& copy = world.Instantiate(*t.root, &parent, engine::Vec2{14, 26}, 30);
  EXPECT_EQ(copy.Position(), (engine::Vec2{14, 26}));
  // The world position less the parent's is (4, 6), and divided by the parent's scale of 2 it is
  // (2, 3). The parent is not rotated, so the 30 degrees carry over unchanged.
  EXPECT_EQ(copy.localPosition, (engine::Vec2{2, 3}));
  EXPECT_FLOAT_EQ(copy.Rotation(), 30);
}

}  // namespace
