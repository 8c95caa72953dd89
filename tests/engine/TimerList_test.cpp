// Components that sleep until their due time wait in the world's timer list: they get no
// OnUpdate before it, rejoin the pass in tree order when it comes, and leave the list for
// good when they are removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// Runs its action in its first update.
class Mover : public engine::Cloneable<Mover> {
 public:
  explicit Mover(std::function<void()> act) : action(std::move(act)) {}
  std::function<void()> action;
  void OnUpdate() override {
    if (action) action();
    action = nullptr;
  }
};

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

// Sleeps after an update that deactivates its own object.
class Retiring : public engine::Cloneable<Retiring, Sleeper> {
 public:
  using Cloneable::Cloneable;
  void OnUpdate() override {
    Sleeper::OnUpdate();
    if (updates == 2) Object().SetActive(false);
  }
};

TEST(TimerList, ASleeperThatDeactivatesItsObjectInItsUpdateWaitsUntilItIsActiveAgain) {
  Scene s;
  auto& t = s.world.CreateObject("t").AddComponent<Retiring>(s.journal, "t", 0, 0.5);
  s.RunTo(0.6);
  ASSERT_EQ(t.updates, 2);
  ASSERT_FALSE(t.Object().Active());
  s.RunTo(3);
  EXPECT_EQ(t.updates, 2) << "no update while its object is inactive";
  t.Object().SetActive(true);
  s.RunTo(3.6);
  EXPECT_GE(t.updates, 3);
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

// Moving objects among their siblings puts only that part of the lists in order again: a
// large tree of rows, each with a label, a component awake every frame and a sleeper due
// every half second. After each move every frame runs each awake one once, and the
// sleepers when due, in the tree's new order.
TEST(UpdateList, ObjectsMovedAmongTheirSiblingsRunOnceEachInTheNewTreeOrder) {
  struct Case {
    const char* what;
    std::function<void(Scene&, std::vector<engine::SceneObject*>& rows)> move;
  };
  const Case cases[] = {
      {"a row moved to the top", [](Scene&, auto& rows) { rows[30]->MoveToFirst(); }},
      {"a sleeper moved before its neighbours", [](Scene&, auto& rows) { rows[10]->FindChild("s10")->MoveToFirst(); }},
      {"rows moved at both levels in one frame",
       [](Scene&, auto& rows) {
         rows[0]->MoveToLast();
         rows[5]->MoveToIndex(40);
         rows[7]->FindChild("a7")->MoveToLast();
       }},
      {"a row moved during the pass, by a component before it",
       [](Scene& s, auto& rows) {
         engine::SceneObject* row = rows[20];
         s.world.Find("root")->Child(0)->AddComponent<Mover>([row] { row->MoveToFirst(); });
       }},
      {"a moved row removed in the same frame",
       [](Scene& s, auto& rows) {
         rows[3]->MoveToFirst();
         s.world.Destroy(*rows[3]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    engine::SceneObject& root = s.world.CreateObject("root");
    std::vector<engine::SceneObject*> rows;
    for (int i = 0; i < 60; ++i) {
      const std::string n = std::to_string(i);
      engine::SceneObject& row = root.CreateChild("row" + n);
      row.CreateChild("label").AddComponent<engine::Text>().text = n;
      row.CreateChild("a" + n).AddComponent<Awake>(s.journal, "a" + n);
      row.CreateChild("s" + n).AddComponent<Sleeper>(s.journal, "s" + n, 0.5, 0.5);
      rows.push_back(&row);
    }
    s.world.Step(kDt);  // every one's first update; the sleepers then wait
    c.move(s, rows);
    // What the frame should run: the awake ones (and the sleepers when due) in tree order.
    auto inTreeOrder = [&](bool sleepers, bool sorted = false) {
      Lines want;
      for (engine::SceneObject* o : root.Descendants())
        if ((sorted || !o->PendingDestroy()) && !o->IsDestroyed() &&
            (o->GetComponent<Awake>() || (sleepers && o->GetComponent<Sleeper>())))
          want.push_back(o->Name());
      if (sorted) std::sort(want.begin(), want.end());
      return want;
    };
    s.journal->clear();
    const Lines all = inTreeOrder(false, true);
    s.world.Step(kDt);  // the frame of the move (a removal happens at its end)
    Lines ran = *s.journal;
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, all) << "each once in the frame of the move";
    int wakes = 0;
    while (s.world.GetClocks().FrameTimeExact() < 1.2) {
      s.journal->clear();
      s.world.Step(kDt);
      const bool due = std::find(s.journal->begin(), s.journal->end(), "s1") != s.journal->end();
      wakes += due;
      ASSERT_EQ(*s.journal, inTreeOrder(due)) << "at " << s.world.GetClocks().FrameTimeExact();
    }
    EXPECT_EQ(wakes, 2) << "the sleepers woke at 0.5 and 1 s";
  }
}

}  // namespace
