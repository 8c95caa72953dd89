// Named messages: Broadcast goes down the tree, SendUpwards goes up it.

#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "engine/scene/World.h"

namespace {

using Lines = std::vector<std::string>;

// Answers "Ping" with its object's name and the argument, registered in OnCreate.
class Listener : public engine::Cloneable<Listener> {
 public:
  // The list is borrowed, not owned, and must be alive whenever a message can arrive. Copies of
  // the component write to the same list.
  explicit Listener(Lines* heard) : heard_(heard) {}
  void OnCreate() override {
    // The handler holds this component's own address, so each copy has to register for itself,
    // which it does when its own create hook runs.
    Listen("Ping", [this](const std::any& arg) {
      // The cast throws if the argument is not an int, so every "Ping" here is sent with one.
      heard_->push_back(Object().Name() + "=" + std::to_string(std::any_cast<int>(arg)));
    });
  }

 private:
  Lines* heard_;
};

// Root > Mid > Leaf, and Mid > Quiet (no listener), Root > Side.
struct Tree {
  engine::World world;
  Lines heard;
  Tree() {
    auto& root = world.CreateObject("Root");
    root.AddComponent<Listener>(&heard);
    auto& mid = root.CreateChild("Mid");
    mid.AddComponent<Listener>(&heard);
    mid.CreateChild("Leaf").AddComponent<Listener>(&heard);
    mid.CreateChild("Quiet");
    root.CreateChild("Side").AddComponent<Listener>(&heard);
  }
};

// The size of the expected list is also the expected return value, as each listener that answers
// counts once.
struct Case {
  const char* from;
  bool down;
  Lines heard;
};

TEST(Messages, ReachTheRightPartOfTheTree) {
  // Going up does not stop at the first answer: "Leaf" is followed by "Mid" and "Root". "Quiet"
  // answers nothing itself but still passes the message to its parents.
  const Case cases[] = {
      {"Mid", true, {"Mid=7", "Leaf=7"}},
      {"Root", true, {"Root=7", "Mid=7", "Leaf=7", "Side=7"}},
      {"Leaf", true, {"Leaf=7"}},
      {"Mid", false, {"Mid=7", "Root=7"}},
      {"Leaf", false, {"Leaf=7", "Mid=7", "Root=7"}},
      {"Quiet", false, {"Mid=7", "Root=7"}},
      {"Quiet", true, {}},
  };
  for (const Case& c : cases) {
    // A new tree for each case, so that the list starts empty.
    Tree t;
    engine::SceneObject* from = t.world.Find(c.from);
    const int answered = c.down ? from->Broadcast("Ping", 7) : from->SendUpwards("Ping", 7);
    EXPECT_EQ(t.heard, c.heard) << c.from << (c.down ? " down" : " up");
    EXPECT_EQ(answered, static_cast<int>(c.heard.size())) << c.from;
  }
}

TEST(Messages, OthersAreNotAnswered) {
  Tree t;
  EXPECT_EQ(t.world.Find("Root")->Broadcast("Pong", 1), 0);
  EXPECT_TRUE(t.heard.empty());
}

TEST(Messages, HiddenDescendantsHearABroadcast) {
  Tree t;
  t.world.Find("Leaf")->SetShown(false);
  t.world.Find("Mid")->Broadcast("Ping", 1);
  EXPECT_EQ(t.heard, (Lines{"Mid=1", "Leaf=1"}));
}

TEST(Messages, RemovedComponentsNoLongerAnswer) {
  Tree t;
  t.world.Destroy(*t.world.Find("Leaf"));
  // Destroy takes effect at the end of a frame; without this step "Leaf" would still be in the
  // tree.
  t.world.Step(1.0 / 60);
  t.world.Find("Mid")->Broadcast("Ping", 2);
  EXPECT_EQ(t.heard, Lines{"Mid=2"});
}

// A broadcast passes by subtrees where nothing listens: wherever a listener is moved, copied
// or registered, it is still reached, and where it left, it is not.
TEST(Messages, ListenersAreReachedWhereverTheyGo) {
  // Both trees are asked after each change, so a listener that is still reached at its old place
  // shows up just as one missed at its new place does.
  struct Move {
    const char* what;
    std::function<void(Tree&)> change;
    Lines fromRoot;   // heard by a broadcast from Root
    Lines fromOther;  // heard by a broadcast from Other, a second top object
  };
  const Move moves[] = {
      {"Leaf under Other",
       [](Tree& t) { t.world.Find("Leaf")->SetParent(*t.world.Find("Other")); },
       {"Root=1", "Mid=1", "Side=1"},
       {"Leaf=1"}},
      {"Mid with its Leaf under Other",
       [](Tree& t) { t.world.Find("Mid")->SetParent(*t.world.Find("Other")); },
       {"Root=1", "Side=1"},
       {"Mid=1", "Leaf=1"}},
      {"a quiet object given a listener later",
       [](Tree& t) { t.world.Find("Quiet")->AddComponent<Listener>(&t.heard); },
       {"Root=1", "Mid=1", "Leaf=1", "Quiet=1", "Side=1"},
       {}},
      {"a deep copy of a template that listens",
       [](Tree& t) {
         // The template never enters the world, so its own listener is not registered. The copy
         // lands below "Quiet", where nothing listened before, and is reached only if every object
         // on the way down now counts as leading to a listener.
         auto tmpl = engine::SceneObject::Create("Copy");
         tmpl->CreateChild("Deep").AddComponent<Listener>(&t.heard);
         engine::SceneObject& under = t.world.Find("Quiet")->CreateChild("Holder");
         t.world.Instantiate(*tmpl, &under);
       },
       {"Root=1", "Mid=1", "Leaf=1", "Deep=1", "Side=1"},
       {}},
      {"a listener removed, then its object moved",
       [](Tree& t) {
         t.world.Destroy(*t.world.Find("Side"));
         t.world.Step(1.0 / 60);
         // Moves "Mid" out and back, so what is noted about listeners has to be right after
         // leaving as well as after returning. With "Side" gone, the expected order does not
         // depend on where "Mid" lands among the children.
         t.world.Find("Mid")->SetParent(*t.world.Find("Other"));
         t.world.Find("Mid")->SetParent(*t.world.Find("Root"));
       },
       {"Root=1", "Mid=1", "Leaf=1"},
       {}},
  };
  for (const Move& m : moves) {
    Tree t;
    // Starts with no listener at all, so whatever it hears was brought there by the change.
    t.world.CreateObject("Other").CreateChild("Empty");
    m.change(t);
    t.world.Find("Root")->Broadcast("Ping", 1);
    EXPECT_EQ(t.heard, m.fromRoot) << m.what;
    // Keeps the lines of the first broadcast out of the second comparison.
    t.heard.clear();
    t.world.Find("Other")->Broadcast("Ping", 1);
    EXPECT_EQ(t.heard, m.fromOther) << m.what;
  }
}

}  // namespace
