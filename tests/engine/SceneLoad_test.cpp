// Replacing the scene: at the end of the frame, with destroy hooks, keeping kept objects.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/engine/Probe.h"

namespace {

using Lines = std::vector<std::string>;
constexpr double kDt = 1.0 / 60;

// Writes its object's name into the store when destroyed, as the game saves on leaving.
class SaveOnDestroy : public engine::Cloneable<SaveOnDestroy> {
 public:
  void OnDestroy() override { GetWorld().Store().SetString("left", Object().Name()); }
};

struct TwoScenes {
  engine::World world;
  probe::Journal j = probe::NewJournal();
  TwoScenes() {
    world.RegisterScene("One", [this](engine::World&, engine::SceneObject& root) {
      auto& a = root.CreateChild("A");
      a.AddComponent<probe::Probe>(j, "a");
      a.AddComponent<SaveOnDestroy>();
      root.CreateChild("Banner").AddComponent<probe::Probe>(j, "banner");
    });
    world.RegisterScene("Two", [this](engine::World&, engine::SceneObject& root) {
      root.CreateChild("B").AddComponent<probe::Probe>(j, "b");
    });
    world.LoadSceneNow("One");
    world.Step(kDt);
    j->clear();
  }
};

TEST(SceneLoad, ReplacesTheSceneAtTheEndOfTheFrame) {
  TwoScenes s;
  ASSERT_TRUE(s.world.LoadScene("Two"));
  EXPECT_NE(s.world.Find("A"), nullptr);  // nothing changes before the frame ends
  EXPECT_EQ(s.world.SceneName(), "One");
  s.world.Step(kDt);
  EXPECT_EQ(*s.j, (Lines{"a:update", "banner:update", "a:destroy", "banner:destroy", "b:create"}));
  EXPECT_EQ(s.world.Find("A"), nullptr);
  EXPECT_NE(s.world.Find("B"), nullptr);
  EXPECT_EQ(s.world.SceneName(), "Two");
  s.world.Step(kDt);
  EXPECT_EQ(probe::Only(s.j, "b:"), (Lines{"b:create", "b:start", "b:update"}));
}

TEST(SceneLoad, DestroyHooksOfTheOldSceneCanSave) {
  TwoScenes s;
  s.world.LoadScene("Two");
  s.world.Step(kDt);
  EXPECT_EQ(s.world.Store().GetString("left"), "A");
}

TEST(SceneLoad, KeptObjectSurvivesLoads) {
  TwoScenes s;
  engine::SceneObject* banner = s.world.Find("Banner");
  s.world.KeepAcrossLoads(*banner);
  for (const char* next : {"Two", "Two"}) {
    s.world.LoadScene(next);
    s.world.Step(kDt);
  }
  EXPECT_TRUE(probe::Only(s.j, "banner:destroy").empty());
  EXPECT_EQ(s.world.Find("Banner"), banner);
  // The scene's objects come first in tree order, the kept ones after them.
  EXPECT_EQ(s.world.Roots(), (std::vector<engine::SceneObject*>{s.world.Find("B"), banner}));
}

TEST(SceneLoad, UnknownNameChangesNothing) {
  TwoScenes s;
  EXPECT_FALSE(s.world.LoadScene("Three"));
  EXPECT_FALSE(s.world.LoadSceneNow("Three"));
  s.world.Step(kDt);
  EXPECT_NE(s.world.Find("A"), nullptr);
  EXPECT_EQ(s.world.SceneName(), "One");
}

}  // namespace
