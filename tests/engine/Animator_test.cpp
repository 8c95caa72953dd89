// Sprite clips picked by float parameters and triggers, and the end-of-clip event.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::AnimationClip;
using engine::AnimationRule;
using When = engine::AnimationRule::When;

// Drives an Animator with float parameters and triggers and watches which picture lands on the
// sprite beside it. Frames are empty pictures that carry only a name as their path, so a test can
// tell which one is shown without loading files. Clips advance as the world steps, and their end
// events are collected in order in a list.
engine::PictureRef Frame(const char* name) {
  auto p = std::make_shared<engine::Picture>();
  p->path = name;
  return p;
}

struct Hero {
  engine::World world;
  engine::Sprite* sprite = nullptr;
  engine::Animator* anim = nullptr;
  std::vector<std::string> ended;
  Hero() {
    auto& o = world.CreateObject("Hero");
    sprite = &o.AddComponent<engine::Sprite>();
    anim = &o.AddComponent<engine::Animator>();
    anim->clips = {AnimationClip{"idle", {Frame("idle0"), Frame("idle1")}, 2, true},
                   AnimationClip{"walk", {Frame("walk0"), Frame("walk1"), Frame("walk2"), Frame("walk3")}, 8, true},
                   AnimationClip{"swing", {Frame("swing0"), Frame("swing1")}, 10, false}};
    // Order matters: in the trigger test both rules hold at once and the swing, listed first,
    // wins. When neither holds, the idle clip plays.
    anim->rules = {AnimationRule{"swing", "Especial", When::Trigger, 0},
                   AnimationRule{"walk", "Speed", When::Greater, 0.01f}};
    // The callback keeps a pointer to this Hero, so the object must stay where it was built.
    anim->OnClipEnd([this](const std::string& clip) { ended.push_back(clip); });
  }
  std::string Shown() const { return sprite->picture ? sprite->picture->path : ""; }
};

TEST(Animator, FloatParameterPicksTheClipAndFramesFollowTheRate) {
  Hero h;
  h.world.Step(0.01);
  EXPECT_EQ(h.anim->CurrentClip(), "idle");
  EXPECT_EQ(h.Shown(), "idle0");
  h.anim->SetFloat("Speed", 1);
  h.world.Step(0.01);
  EXPECT_EQ(h.Shown(), "walk0");
  // 0.125 s is exactly one frame at 8 a second and has an exact binary form, so no rounding blurs
  // the frame borders.
  for (int i = 0; i < 2; ++i) h.world.Step(0.125);  // 8 frames a second: two frames on
  EXPECT_EQ(h.Shown(), "walk2");
  EXPECT_TRUE(h.ended.empty());
  for (int i = 0; i < 2; ++i) h.world.Step(0.125);
  // Four frames of 0.125 s make a lap of 0.5 s. A looping clip also reports its end, once for each
  // lap.
  EXPECT_EQ(h.Shown(), "walk0");  // a lap ends and the clip loops
  EXPECT_EQ(h.ended, std::vector<std::string>{"walk"});
  h.anim->SetFloat("Speed", 0);
  h.world.Step(0.01);
  EXPECT_EQ(h.anim->CurrentClip(), "idle");
}

TEST(Animator, TriggerPlaysItsClipOnceThenGivesWayWithAnEndEvent) {
  Hero h;
  h.anim->SetFloat("Speed", 1);
  h.world.Step(0.01);
  h.anim->SetTrigger("Especial");
  h.world.Step(0.01);
  EXPECT_EQ(h.anim->CurrentClip(), "swing");
  EXPECT_FALSE(h.anim->IsTriggerSet("Especial"));  // consumed
  h.world.Step(0.1);
  EXPECT_EQ(h.Shown(), "swing1");
  h.world.Step(0.1);  // 0.2 s: the clip's end
  EXPECT_EQ(h.ended, std::vector<std::string>{"swing"});
  h.world.Step(0.01);
  EXPECT_EQ(h.anim->CurrentClip(), "walk");
  h.world.Advance(1);
  // The walk's laps add their own ends during this second, so only the swings are counted.
  EXPECT_EQ(std::count(h.ended.begin(), h.ended.end(), "swing"), 1);
}

TEST(Animator, WithoutClipsItOnlyHoldsParameters) {
  engine::World world;
  auto& a = world.CreateObject("A").AddComponent<engine::Animator>();
  a.SetFloat("speed", 1);
  a.SetTrigger("Especial");
  world.Advance(0.5);
  EXPECT_EQ(a.GetFloat("speed"), 1.0f);
  // Consuming clears the trigger, so a second try finds nothing. Without clips and rules the
  // animator leaves it set until then.
  EXPECT_TRUE(a.ConsumeTrigger("Especial"));
  EXPECT_FALSE(a.ConsumeTrigger("Especial"));
  EXPECT_TRUE(a.CurrentClip().empty());
}

}  // namespace
