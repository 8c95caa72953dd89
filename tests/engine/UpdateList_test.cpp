// The frame loop keeps its list of components to update between frames: every change of
// the tree must reach it, on the next frame or, for deactivation, at once.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/Probe.h"

namespace {

using probe::EachFrame;
using probe::Journal;
using probe::Probe;
using Lines = std::vector<std::string>;

constexpr double kDt = 1.0 / 60;

// A tree change made between frames, and whether "p" gets its update afterwards.
TEST(UpdateList, FollowsEveryChangeOfTheTree) {
  struct Case {
    const char* what;
    std::function<void(engine::World&, engine::SceneObject& a, engine::SceneObject& b)> change;
    bool updated;
  };
  const Case cases[] = {
      {"component added to a known object", [](engine::World&, engine::SceneObject&, engine::SceneObject&) {}, true},
      {"its object moved under an inactive parent",
       [](engine::World&, engine::SceneObject& a, engine::SceneObject& b) {
         b.SetActive(false);
         a.SetParent(b);
       },
       false},
      {"its inactive parent made active again",
       [](engine::World& w, engine::SceneObject& a, engine::SceneObject& b) {
         b.SetActive(false);
         a.SetParent(b);
         w.Step(kDt);
         b.SetActive(true);
       },
       true},
      {"its object hidden", [](engine::World&, engine::SceneObject& a, engine::SceneObject&) { a.SetShown(false); },
       true},
      {"its object removed", [](engine::World& w, engine::SceneObject& a, engine::SceneObject&) { w.Destroy(a); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World world;
    Journal j = probe::NewJournal();
    auto& a = world.CreateObject("A");
    auto& b = world.CreateObject("B");
    b.AddComponent<Probe>(j, "b");
    world.Step(kDt);  // the list is made without "p"
    a.AddComponent<Probe>(j, "p");
    world.Step(kDt);  // p starts
    c.change(world, a, b);
    world.Step(kDt);  // removal happens at the end of this frame
    j->clear();
    world.Step(kDt);
    EXPECT_EQ(probe::Only(j, "p:update").size(), c.updated ? 1u : 0u);
  }
}

TEST(UpdateList, ObjectDeactivatedDuringTheFrameIsSkippedAtOnce) {
  engine::World world;
  Journal j = probe::NewJournal();
  auto& later = world.CreateObject("Later");
  world.CreateObject("First").AddComponent<EachFrame>([&](engine::Component&) { later.SetActive(false); });
  later.MoveToLast();
  later.AddComponent<Probe>(j, "later");
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_EQ(probe::Only(j, "later:update"), Lines{});
}

engine::Routine Count(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::WaitSeconds{0};
  }
}

TEST(UpdateList, RoutineOnALabelRuns) {
  // Labels have no frame behaviour and are left out of the list until they run a routine.
  engine::World world;
  auto& label = world.CreateObject("Label").AddComponent<engine::Text>();
  world.Step(kDt);
  int ticks = 0;
  label.StartRoutine(Count(&ticks));
  world.Advance(0.1);
  EXPECT_GT(ticks, 3);
}

TEST(Layout, HiddenAndInactiveSubtreesAreNotLaidOut) {
  engine::World world;
  auto& screen = world.CreateObject("Screen");
  screen.AddComponent<engine::UiRect>().Fill();
  auto& hidden = screen.CreateChild("Hidden");
  auto& inactive = screen.CreateChild("Inactive");
  for (auto* o : {&hidden, &inactive}) o->CreateChild("Row").AddComponent<engine::UiRect>().SetBox(0, 0, 100, 40);
  hidden.SetShown(false);
  inactive.SetActive(false);
  engine::ComputeLayout(world, {0, 0, 540, 960});
  for (auto* o : {&hidden, &inactive}) EXPECT_EQ(o->Child(0)->GetComponent<engine::UiRect>()->rect.w, 0) << o->Name();
  hidden.SetShown(true);
  engine::ComputeLayout(world, {0, 0, 540, 960});
  EXPECT_EQ(hidden.Child(0)->GetComponent<engine::UiRect>()->rect.w, 100);
}

TEST(GetComponent, BuiltInKindsAreFoundByExactType) {
  // Labels are looked up by kind; a plain label is not a rich one.
  engine::World world;
  auto& o = world.CreateObject("O");
  o.AddComponent<engine::RichText>();
  EXPECT_NE(o.GetComponent<engine::TextBase>(), nullptr);
  EXPECT_NE(o.GetComponent<engine::RichText>(), nullptr);
  EXPECT_EQ(o.GetComponent<engine::Text>(), nullptr);
  auto copy = o.CloneTree(*std::make_unique<engine::CloneMap>());
  EXPECT_NE(copy->GetComponent<engine::TextBase>(), nullptr);
}

}  // namespace

namespace {

// Counts its own fixed steps; has no OnUpdate of its own.
class FixedOnly : public engine::Cloneable<FixedOnly> {
 public:
  int* steps = nullptr;
  void OnFixedUpdate() override { ++*steps; }
};

// Counts its frames; has no OnFixedUpdate of its own.
class FramesOnly : public engine::Cloneable<FramesOnly> {
 public:
  int* frames = nullptr;
  void OnUpdate() override { ++*frames; }
};

// Neither hook, but it runs routines now and then.
class Quiet : public engine::Cloneable<Quiet> {};

TEST(UpdateList, ComponentsWithoutAHookAreLeftOutOfItsPassButKeepTheOther) {
  engine::World world;
  int steps = 0, frames = 0, ticks = 0;
  auto& o = world.CreateObject("O");
  o.AddComponent<FixedOnly>().steps = &steps;
  o.AddComponent<FramesOnly>().frames = &frames;
  auto& quiet = o.AddComponent<Quiet>();
  world.Advance(1.0, 50);  // 50 frames of one fixed step each
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(frames, 50);
  // A component that has been dropped from both passes still runs a routine started later.
  quiet.StartRoutine(Count(&ticks));
  world.Advance(0.1, 50);
  EXPECT_EQ(ticks, 6) << "the frame of the start, then one each frame";
  EXPECT_EQ(steps, 55);
  EXPECT_EQ(frames, 55);
}

}  // namespace
