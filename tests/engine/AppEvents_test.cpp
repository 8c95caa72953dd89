// Application events reach every created component; closing runs its hooks once.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/engine/Probe.h"

namespace {

using Lines = std::vector<std::string>;

// Sends application events to a world holding one shown and one hidden probe, and compares the
// journal both write to. The constructor steps once so that both are created, then clears the
// journal, leaving only the lines caused by the event under test. Hidden objects must hear these
// events too, in the order of creation.
struct Scene {
  engine::World world;
  probe::Journal j = probe::NewJournal();
  Scene() {
    world.CreateObject("Shown").AddComponent<probe::Probe>(j, "shown");
    auto& hidden = world.CreateObject("Hidden");
    hidden.SetShown(false);
    hidden.AddComponent<probe::Probe>(j, "hidden");
    world.Step(1.0 / 60);
    j->clear();
  }
};

TEST(AppEvents, ReachShownAndHiddenComponents) {
  struct Case {
    engine::AppEvent event;
    const char* hook;
  };
  for (Case c : {Case{engine::AppEvent::Pause, "pause"}, Case{engine::AppEvent::Resume, "resume"},
                 Case{engine::AppEvent::FocusLost, "blur"}, Case{engine::AppEvent::FocusGained, "focus"}}) {
    // A new scene for each event keeps earlier lines out of the comparison.
    Scene s;
    s.world.Send(c.event);
    EXPECT_EQ(*s.j, (Lines{std::string("shown:") + c.hook, std::string("hidden:") + c.hook}));
  }
}

TEST(AppEvents, PausedFollowsPauseAndResume) {
  Scene s;
  s.world.Send(engine::AppEvent::Pause);
  EXPECT_TRUE(s.world.Paused());
  s.world.Send(engine::AppEvent::Resume);
  EXPECT_FALSE(s.world.Paused());
}

TEST(AppEvents, CloseRunsClosingHooksOnceThenDestroysEverything) {
  Scene s;
  s.world.Send(engine::AppEvent::Close);
  s.world.Send(engine::AppEvent::Close);
  s.world.Send(engine::AppEvent::Pause);
  s.world.Step(1.0 / 60);
  // Every closing hook runs before the first object is destroyed, and whatever is sent after the
  // first close adds nothing.
  EXPECT_EQ(*s.j, (Lines{"shown:close", "hidden:close", "shown:destroy", "hidden:destroy"}));
  EXPECT_TRUE(s.world.Closed());
  EXPECT_TRUE(s.world.Roots().empty());
}

}  // namespace
