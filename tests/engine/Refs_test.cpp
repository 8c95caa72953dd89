// References that know when their object or component is gone.

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace {

class Part : public engine::Cloneable<Part> {};

TEST(Refs, StayValidUntilTheEndOfTheFrameOfRemoval) {
  engine::World world;
  auto& panel = world.CreateObject("Panel");
  auto& child = panel.CreateChild("Child");
  engine::ObjectRef panelRef = panel, childRef = child;
  engine::Ref<Part> partRef = &child.AddComponent<Part>();

  // Destroy only schedules the removal. Both references still resolve until the Step below ends
  // the frame, so code later in the same frame may go on using them.
  world.Destroy(panel);
  EXPECT_EQ(panelRef.Get(), &panel);
  EXPECT_TRUE(partRef);

  world.Step(1.0 / 60);
  EXPECT_EQ(panelRef.Get(), nullptr);
  EXPECT_EQ(childRef.Get(), nullptr);  // removed with its parent
  EXPECT_FALSE(partRef);
  EXPECT_EQ(partRef.Get(), nullptr);
}

TEST(Refs, EmptyAndSceneReplacement) {
  engine::World world;
  EXPECT_FALSE(engine::ObjectRef());
  EXPECT_FALSE(engine::Ref<Part>());
  EXPECT_FALSE(engine::Ref<Part>(nullptr));
  world.RegisterScene("S",
                      [](engine::World&, engine::SceneObject& root) { root.CreateChild("A").AddComponent<Part>(); });
  world.LoadSceneNow("S");
  engine::ObjectRef a = world.Find("A");
  engine::Ref<Part> part = a->GetComponent<Part>();
  // Loading the same scene again builds a new object also called "A". The old references must turn
  // empty and not pick up the namesake, which the last check finds by name.
  world.LoadSceneNow("S");
  EXPECT_FALSE(a);
  EXPECT_FALSE(part);
  EXPECT_NE(world.Find("A"), nullptr);
}

}  // namespace
