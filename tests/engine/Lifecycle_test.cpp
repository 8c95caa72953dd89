// When the frame loop creates, starts, updates and destroys components.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/engine/Probe.h"

namespace {

using probe::Journal;
using probe::Probe;
using Lines = std::vector<std::string>;
constexpr double kDt = 1.0 / 60;

TEST(Lifecycle, CreatedOnEntryAndStartedOnTheFirstFrame) {
  engine::World world;
  Journal j = probe::NewJournal();
  world.CreateObject("A").AddComponent<Probe>(j, "a");
  EXPECT_EQ(*j, Lines{"a:create"});
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"a:create", "a:start", "a:update"}));
  world.Step(kDt);
  EXPECT_EQ(j->back(), "a:update");
  EXPECT_EQ(probe::Only(j, "a:start").size(), 1u);
}

TEST(Lifecycle, BuiltTreeGetsCreateInTreeOrderWhenItEnters) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto tree = engine::SceneObject::Create("Root");
  tree->AddComponent<Probe>(j, "root");
  tree->CreateChild("Child").AddComponent<Probe>(j, "child");
  EXPECT_TRUE(j->empty());
  world.AddObject(tree);
  EXPECT_EQ(*j, (Lines{"root:create", "child:create"}));
}

TEST(Lifecycle, MadeDuringAFrameStartsOnTheNextOne) {
  engine::World world;
  Journal j = probe::NewJournal();
  bool made = false;
  world.CreateObject("Spawner").AddComponent<probe::EachFrame>([&](engine::Component& self) {
    if (made) return;
    made = true;
    self.GetWorld().CreateObject("Late").AddComponent<Probe>(j, "late");
  });
  world.Step(kDt);
  EXPECT_EQ(*j, Lines{"late:create"});
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"late:create", "late:start", "late:update"}));
}

TEST(Lifecycle, HiddenObjectIsCreatedButStartsOnlyOnceShown) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& panel = world.CreateObject("Panel");
  panel.SetShown(false);
  panel.CreateChild("Inner").AddComponent<Probe>(j, "inner");
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_EQ(*j, Lines{"inner:create"});
  panel.SetShown(true);
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"inner:create", "inner:start", "inner:update"}));
}

TEST(Lifecycle, DisabledComponentWaitsToStartAndGetsNoFrames) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& p = world.CreateObject("A").AddComponent<Probe>(j, "a");
  p.enabled = false;
  world.Step(kDt);
  EXPECT_EQ(*j, Lines{"a:create"});
  p.enabled = true;
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"a:create", "a:start", "a:update"}));
}

TEST(Lifecycle, RemovalWaitsForTheEndOfTheFrame) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& target = world.CreateObject("Target");
  target.AddComponent<Probe>(j, "target");
  target.CreateChild("Part").AddComponent<Probe>(j, "part");
  world.Step(kDt);
  j->clear();

  bool stillThere = false;
  auto& remover = world.CreateObject("Remover");
  remover.AddComponent<probe::EachFrame>([&](engine::Component& self) {
    engine::World& w = self.GetWorld();
    if (engine::SceneObject* t = w.Find("Target")) w.Destroy(*t);
  });
  world.CreateObject("Witness").AddComponent<probe::EachFrame>([&](engine::Component& self) {
    engine::SceneObject* t = self.GetWorld().Find("Target");
    stillThere = t && t->PendingDestroy() && t->GetComponent<Probe>() != nullptr;
  });
  world.Step(kDt);

  EXPECT_TRUE(stillThere);
  // Updated in the frame of its removal, destroyed after every update, parent first.
  EXPECT_EQ(*j, (Lines{"target:update", "part:update", "target:destroy", "part:destroy"}));
  EXPECT_EQ(world.Find("Target"), nullptr);
  EXPECT_EQ(world.Find("Part"), nullptr);
}

TEST(Lifecycle, ObjectRemovedBeforeItStartedStillGetsItsDestroyHook) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& hidden = world.CreateObject("Hidden");
  hidden.SetShown(false);
  hidden.AddComponent<Probe>(j, "hidden");
  world.Destroy(hidden);
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"hidden:create", "hidden:destroy"}));
}

}  // namespace
