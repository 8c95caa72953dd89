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
  // The object is already in the world, so the create hook runs within AddComponent, before any
  // frame.
  world.CreateObject("A").AddComponent<Probe>(j, "a");
  EXPECT_EQ(*j, Lines{"a:create"});
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"a:create", "a:start", "a:update"}));
  world.Step(kDt);
  EXPECT_EQ(j->back(), "a:update");
  // The last line would be an update even if the start hook had run again before it, so the starts
  // are counted apart.
  EXPECT_EQ(probe::Only(j, "a:start").size(), 1u);
}

TEST(Lifecycle, BuiltTreeGetsCreateInTreeOrderWhenItEnters) {
  engine::World world;
  Journal j = probe::NewJournal();
  // This tree is built outside the world, so its hooks stay silent until AddObject brings the
  // whole tree in, parent before child.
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
  // The callback runs in each frame, and this flag keeps it from making a second "Late" in the
  // next one.
  bool made = false;
  world.CreateObject("Spawner").AddComponent<probe::EachFrame>([&](engine::Component& self) {
    if (made) return;
    made = true;
    self.GetWorld().CreateObject("Late").AddComponent<Probe>(j, "late");
  });
  // "Late" enters during the updates of this frame: its create hook runs at once, but its start
  // and first update wait for the next Step.
  world.Step(kDt);
  EXPECT_EQ(*j, Lines{"late:create"});
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"late:create", "late:start", "late:update"}));
}

TEST(Lifecycle, HiddenIsNotStoppedButInactiveIs) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& hidden = world.CreateObject("Hidden");
  // The flags are set before the children get their probes, so neither probe has been shown or
  // active before the first frame.
  hidden.SetShown(false);
  hidden.CreateChild("Inner").AddComponent<Probe>(j, "hidden");
  auto& inactive = world.CreateObject("Inactive");
  inactive.SetActive(false);
  inactive.CreateChild("Inner").AddComponent<Probe>(j, "inactive");
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"hidden:create", "inactive:create", "hidden:start", "hidden:update", "hidden:update"}));
  // An inactive ancestor also counts as not shown for what lies below it.
  EXPECT_FALSE(inactive.FindChild("Inner")->ShownInHierarchy());
  j->clear();
  inactive.SetActive(true);
  world.Step(kDt);
  // The new start comes before the update of "Hidden", which stands earlier in the tree: waiting
  // components are started before the frame's updates begin.
  EXPECT_EQ(*j, (Lines{"inactive:show", "inactive:start", "hidden:update", "inactive:update"}));
}

TEST(Lifecycle, ShowAndHideFireOncePerChangeInTheHierarchy) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& holder = world.CreateObject("Holder");
  holder.AddComponent<Probe>(j, "holder");
  auto& inner = holder.CreateChild("Inner");
  inner.AddComponent<Probe>(j, "inner");
  auto& closed = holder.CreateChild("Closed");
  closed.SetShown(false);
  closed.AddComponent<Probe>(j, "closed");
  // Drops the lines from building the tree, so that what follows comes from the changes alone.
  j->clear();
  holder.SetShown(false);
  holder.SetShown(false);  // no change, no hook
  EXPECT_EQ(*j, (Lines{"holder:hide", "inner:hide"}));
  j->clear();
  // This changes only the object's own flag, as it was out of view already, so no hook fires. It
  // does count when the holder comes back: "inner" and "closed" both stay hidden by their own
  // flags and only the holder reports a show.
  inner.SetShown(false);  // already hidden through its parent
  holder.SetShown(true);
  EXPECT_EQ(*j, Lines{"holder:show"});
  j->clear();
  inner.SetShown(true);
  closed.SetShown(true);
  EXPECT_EQ(*j, (Lines{"inner:show", "closed:show"}));
}

TEST(Lifecycle, DisabledComponentWaitsToStartAndGetsNoFrames) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& p = world.CreateObject("A").AddComponent<Probe>(j, "a");
  // Create has already run inside AddComponent, so disabling the component now can hold back only
  // its start and its updates.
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
  // Gets the create and start hooks out of the way, so that the journal below holds a single
  // frame.
  world.Step(kDt);
  j->clear();

  bool stillThere = false;
  auto& remover = world.CreateObject("Remover");
  remover.AddComponent<probe::EachFrame>([&](engine::Component& self) {
    engine::World& w = self.GetWorld();
    // Destroy only marks the object here. It can still be found, with its components, until the
    // frame ends.
    if (engine::SceneObject* t = w.Find("Target")) w.Destroy(*t);
  });
  // Made after the remover so that it is updated after it in the same frame, when "Target" is
  // marked but not yet gone.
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
  auto& inactive = world.CreateObject("Inactive");
  // Being inactive from the start, the probe never gets its start hook. The create hook has run
  // all the same, so a destroy hook must follow to undo whatever a component set up there.
  inactive.SetActive(false);
  inactive.AddComponent<Probe>(j, "inactive");
  world.Destroy(inactive);
  world.Step(kDt);
  EXPECT_EQ(*j, (Lines{"inactive:create", "inactive:destroy"}));
}

}  // namespace
