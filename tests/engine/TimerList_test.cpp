// Components that sleep until their due time wait in the world's timer list: they get no
// OnUpdate before it, rejoin the pass in tree order when it comes, and leave the list for
// good when they are removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace {

constexpr double kDt = 1.0 / 60;
using Journal = std::shared_ptr<std::vector<std::string>>;

// Has something to do at `due`, then every `every` seconds (once when every is 0). Like
// the game's timers, an OnUpdate before that time does nothing.
class Sleeper : public engine::Cloneable<Sleeper> {
 public:
  Sleeper(Journal j, std::string label, double first, double period)
      : journal(std::move(j)), name(std::move(label)), due(first), every(period) {}
  Journal journal;
  std::string name;
  double due, every;
  int updates = 0;
  void OnUpdate() override {
    ++updates;
    journal->push_back(name);
    if (GetWorld().GetClocks().FrameTimeExact() >= due) due = every > 0 ? due + every : kNotDue;
  }
  double NextUpdateDue() const override { return due; }
  bool SleepsUntilDue() const override { return true; }
};

// Wants every frame.
class Awake : public engine::Cloneable<Awake> {
 public:
  Awake(Journal j, std::string label) : journal(std::move(j)), name(std::move(label)) {}
  Journal journal;
  std::string name;
  void OnUpdate() override { journal->push_back(name); }
};

struct Scene {
  engine::World world;
  Journal journal = std::make_shared<std::vector<std::string>>();
  Sleeper& AddSleeper(const std::string& name, double first, double every = 0) {
    return world.CreateObject(name).AddComponent<Sleeper>(journal, name, first, every);
  }
  // Runs frames until t; returns what they updated.
  std::vector<std::string> RunTo(double t) {
    journal->clear();
    while (world.GetClocks().FrameTimeExact() < t - 1e-9) world.Step(kDt);
    return *journal;
  }
};

using Lines = std::vector<std::string>;

TEST(TimerList, WakesEachInDueOrderAndTreeOrderWithinAFrame) {
  Scene s;
  auto& a = s.AddSleeper("a", 0.5);
  auto& b = s.AddSleeper("b", 0.2);
  auto& c = s.AddSleeper("c", 0.5);
  s.world.Step(kDt);  // the first update of each, then they sleep
  EXPECT_TRUE(a.WaitsForDue() && b.WaitsForDue() && c.WaitsForDue());
  EXPECT_NEAR(s.world.NextDue(), 0.2, 1e-9) << "the window may sleep until the earliest";
  EXPECT_EQ(s.RunTo(0.4), (Lines{"b"}));
  EXPECT_EQ(s.RunTo(0.6), (Lines{"a", "c"})) << "one frame, in tree order";
  EXPECT_EQ(s.RunTo(3), Lines{}) << "nothing is due any more";
  EXPECT_EQ(s.world.NextDue(), engine::Component::kNotDue);
}

TEST(TimerList, ASleeperRejoinsThePassBetweenTheAwakeOnesInTreeOrder) {
  Scene s;
  s.world.CreateObject("x").AddComponent<Awake>(s.journal, "x");
  s.AddSleeper("m", 0.5);
  s.world.CreateObject("y").AddComponent<Awake>(s.journal, "y");
  s.world.Step(kDt);
  const Lines before = s.RunTo(0.5 - kDt);
  EXPECT_EQ(std::count(before.begin(), before.end(), "m"), 0);
  s.journal->clear();
  s.world.Step(2 * kDt);
  EXPECT_EQ(*s.journal, (Lines{"x", "m", "y"}));
  s.journal->clear();
  s.world.Step(kDt);
  EXPECT_EQ(*s.journal, (Lines{"x", "y"})) << "back to sleep";
}

TEST(TimerList, ReArmedAfterEachUpdate) {
  Scene s;
  auto& t = s.AddSleeper("t", 0, 1.0);
  s.RunTo(10.5);
  // At its first frame, then once a second.
  EXPECT_EQ(t.updates, 11);
}

TEST(TimerList, ADueTimeMovedEarlierWakesOnTheNextFrame) {
  Scene s;
  auto& t = s.AddSleeper("t", 100);
  s.world.Step(kDt);
  s.RunTo(1);
  EXPECT_EQ(t.updates, 1);
  t.due = 1.5;
  t.WakeUpdate();
  s.world.Step(kDt);
  EXPECT_EQ(t.updates, 2) << "woken: one OnUpdate, which finds nothing due yet";
  t.updates = 0;
  s.RunTo(1.49);
  EXPECT_EQ(t.updates, 0);
  s.RunTo(1.6);
  EXPECT_EQ(t.updates, 1) << "then at the new time, not the old one";
  s.RunTo(200);
  EXPECT_EQ(t.updates, 1);
}

TEST(TimerList, DisabledRemovedOrInactiveWhileWaiting) {
  struct Case {
    const char* what;
    void (*change)(engine::World&, Sleeper&);
    void (*undo)(engine::World&, Sleeper&);  // null: it is gone for good
    int updatesWhileChanged;
  };
  const Case cases[] = {
      {"disabled", [](engine::World&, Sleeper& t) { t.enabled = false; },
       [](engine::World&, Sleeper& t) { t.enabled = true; }, 0},
      {"its object deactivated", [](engine::World&, Sleeper& t) { t.Object().SetActive(false); },
       [](engine::World&, Sleeper& t) { t.Object().SetActive(true); }, 0},
      {"its object hidden (hiding stops drawing, not behaviour)",
       [](engine::World&, Sleeper& t) { t.Object().SetShown(false); }, nullptr, 5},
      {"its object removed", [](engine::World& w, Sleeper& t) { w.Destroy(t.Object()); }, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    auto& t = s.AddSleeper("t", 0, 1.0);
    std::weak_ptr<engine::Component> held = t.weak_from_this();
    s.world.Step(kDt);
    ASSERT_TRUE(t.WaitsForDue());
    c.change(s.world, t);
    s.world.Step(kDt);  // a removal happens at the end of a frame
    const bool removed = held.expired() || !t.IsAlive();
    const int before = removed ? 0 : t.updates;
    s.RunTo(5.5);
    if (removed) {
      EXPECT_TRUE(held.expired()) << "the timer list does not keep a removed component";
      EXPECT_EQ(s.world.NextDue(), engine::Component::kNotDue);
      continue;
    }
    EXPECT_EQ(t.updates - before, c.updatesWhileChanged);
    if (!c.undo) continue;
    c.undo(s.world, t);
    const int back = t.updates;
    s.RunTo(8.5);
    EXPECT_GE(t.updates - back, 2) << "its updates come back";
  }
}

engine::Routine WaitThen(double seconds, bool* done) {
  co_await engine::WaitSeconds{seconds};
  *done = true;
}

TEST(TimerList, ARoutineStartedOnASleeperRunsWithItsFrames) {
  Scene s;
  auto& t = s.AddSleeper("t", 50);
  s.world.Step(kDt);
  ASSERT_TRUE(t.WaitsForDue());
  bool ran = false;
  t.StartRoutine(WaitThen(0.5, &ran));
  s.RunTo(1);
  EXPECT_TRUE(ran);
}

TEST(TimerList, LabelsComingAndGoingLeaveTheSleepersAsleep) {
  // A floating label made and removed over a sleeping component's object.
  Scene s;
  auto& t = s.AddSleeper("t", 0, 1.0);
  s.world.Step(kDt);
  for (int i = 0; i < 30; ++i) {
    engine::SceneObject& label = t.Object().CreateChild("Label");
    label.AddComponent<engine::Text>().text = "+1";
    s.world.Step(kDt);
    s.world.Destroy(label);
    s.world.Step(kDt);
  }
  EXPECT_EQ(t.updates, 2) << "at its first frame and at 1 s";
  EXPECT_TRUE(t.WaitsForDue());
}

}  // namespace
