// The whole game scene tells the frame loop when it next has something to do on the clock,
// so that a window showing it may sleep between: never while nothing waits, and exactly at
// each deposit's second while deposits mine.

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "tests/mining/MiningFixture.h"

class IdleScene : public MiningFixture {
 protected:
  double Wait() { return world.NextDue() - world.GetClocks().FrameTimeExact(); }
  // What asks for a frame within a second, to say which component does.
  std::string Eager() {
    std::string out;
    const double now = world.GetClocks().FrameTimeExact();
    for (engine::SceneObject* root : world.Roots())
      for (engine::SceneObject* o : root->Descendants(false))
        for (const auto& c : o->Components())
          if (c->NeedsFrames() && c->IsStarted() && c->enabled && o->ActiveInHierarchy() &&
              c->NextUpdateDue() <= now + 1)
            out += " " + o->Path() + " (" + typeid(*c).name() + ")";
    return out;
  }
};

TEST_F(IdleScene, AStartedGameWaitsOnItsTimersOnlyAndMiningOnEachDepositsSecond) {
  StartWith({Copper("a", 1000), Copper("b", 1000)}, 2);
  world.Advance(3);
  // Nothing mines or smelts: the next thing due is a timer (the banner's next tip, the
  // autosave), not the next frame, and nothing asks for a frame each second only to show
  // the same. A window that sleeps from one due time to the next runs a handful of frames
  // in a minute (the base island, which never sinks, is no reason for one either).
  int frames = 0;
  for (const double end = world.GetClocks().FrameTimeExact() + 60; world.GetClocks().FrameTimeExact() < end;) {
    const double wait = Wait();
    world.Step(wait > 0 ? std::min(wait + 0.001, end - world.GetClocks().FrameTimeExact()) : 1.0 / 60);
    if (++frames > 60) break;
  }
  EXPECT_LE(frames, 30) << "frames in a minute; these want a frame within a second:" << Eager();
  manager().SetAllMining();
  world.Advance(2.5);
  const double now = world.GetClocks().FrameTimeExact();
  double first = 1e9;
  for (ManageActions* w : list().GetComponentsInTree<ManageActions>()) first = std::min<double>(first, w->nextAction);
  EXPECT_LE(world.NextDue(), first) << "woken for the first deposit's second";
  EXPECT_GT(first, now);
  // One frame that steps straight past it mines that deposit's second.
  auto left = [&] {
    int64_t n = 0;
    for (ManageActions* w : list().GetComponentsInTree<ManageActions>()) n += w->oreRemaining;
    return n;
  };
  const int64_t before = left();
  world.Step(first - now + 0.001);
  EXPECT_LT(left(), before);
}
