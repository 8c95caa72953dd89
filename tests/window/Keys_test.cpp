/*
 * Feeds key events to a World and compares the two ways a component can learn of them: the OnKey
 * callback, and polling Keys() during OnUpdate. KeyLog records both. The tests place KeyEvent
 * calls before and after Step calls, since the frame boundary decides whether a key counts as just
 * pressed.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

class KeyLog : public Cloneable<KeyLog> {
 public:
  void OnKey(Key key, bool down) override { events.push_back({key, down}); }
  void OnUpdate() override { escapeSeen += GetWorld().Keys().WasPressed(Key::Escape); }
  std::vector<std::pair<Key, bool>> events;
  int escapeSeen = 0;
};

TEST(Keys, APressIsSeenByTheNextFrameOnly) {
  World world;
  auto& log = world.CreateObject("Hero").AddComponent<KeyLog>();
  world.Step(0.016);
  world.KeyEvent(Key::Escape, true);
  world.KeyEvent(Key::Escape, true);  // a repeat changes nothing
  world.KeyEvent(Key::Escape, false);
  EXPECT_FALSE(world.Keys().IsDown(Key::Escape));
  EXPECT_TRUE(world.Keys().WasPressed(Key::Escape));
  world.Step(0.016);
  world.Step(0.016);
  // Both steps polled, but the first used up the press, so the count is 1 and not 2.
  EXPECT_EQ(log.escapeSeen, 1);
  EXPECT_EQ(log.events, (std::vector<std::pair<Key, bool>>{{Key::Escape, true}, {Key::Escape, false}}));
}

TEST(Keys, HeldKeysStayDownAcrossFrames) {
  World world;
  world.Step(0.016);
  world.KeyEvent(Key::D, true);
  world.Step(0.016);
  EXPECT_TRUE(world.Keys().IsDown(Key::D));
  EXPECT_FALSE(world.Keys().WasPressed(Key::D));
  world.KeyEvent(Key::D, false);
  EXPECT_TRUE(world.Keys().WasReleased(Key::D));
}

TEST(Keys, HiddenOrUnstartedComponentsHearNothing) {
  World world;
  auto& hidden = world.CreateObject("Hidden").AddComponent<KeyLog>();
  hidden.Object().SetShown(false);
  auto& fresh = world.CreateObject("Fresh").AddComponent<KeyLog>();  // starts on the next frame
  world.KeyEvent(Key::Enter, true);
  world.Step(0.016);
  world.KeyEvent(Key::Enter, false);
  EXPECT_TRUE(hidden.events.empty());
  // The press came before this component had started, so only the release after the step reached
  // it.
  EXPECT_EQ(fresh.events.size(), 1u);
}

}  // namespace
}  // namespace engine
