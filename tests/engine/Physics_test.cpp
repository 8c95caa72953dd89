// Bodies, colliders, and the contact and trigger events delivered after each step.

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Rigidbody2D;
using engine::SceneObject;
using engine::Vec2;

// Counts the events its object gets and runs a test's reaction to each.
class Hits : public engine::Cloneable<Hits> {
 public:
  int collisions = 0;
  int entries = 0;
  std::string lastOther;
  std::function<void(SceneObject& other)> react;
  void OnCollision(const engine::Collision& c) override {
    ++collisions;
    Note(c.other.Get());
  }
  void OnTriggerEnter(const engine::TriggerContact& t) override {
    ++entries;
    Note(t.other.Get());
  }

 private:
  void Note(SceneObject* other) {
    ASSERT_NE(other, nullptr);
    lastOther = other->Name();
    if (react) react(*other);
  }
};

SceneObject& Body(engine::World& w, const char* name, Vec2 at, BodyType type, Vec2 size = {1, 1}) {
  SceneObject& o = w.CreateObject(name);
  o.localPosition = at;
  o.AddComponent<Rigidbody2D>().type = type;
  o.AddComponent<BoxCollider2D>().size = size;
  return o;
}

TEST(Physics, FallingBoxLandsOnTheGround) {
  engine::World w;
  SceneObject& ground = w.CreateObject("Ground");
  ground.AddComponent<BoxCollider2D>().size = {20, 1};  // no body: a static one of its own
  SceneObject& box = Body(w, "Box", {0, 5}, BodyType::Dynamic);
  auto& hits = box.AddComponent<Hits>();
  w.Advance(3);
  // Resting on the ground's top (y 0.5) with its half height 0.5, within Box2D's skin.
  EXPECT_NEAR(box.Position().y, 1.0f, 0.03f);
  EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->Velocity().y, 0.0f, 0.05f);
  EXPECT_GE(hits.collisions, 1);
  EXPECT_EQ(hits.lastOther, "Ground");
}

TEST(Physics, LayersDecideWhatMeets) {
  struct Case {
    uint16_t category, mask;
    bool lands;
  };
  // The ground takes only category 2; a box of category 2 lands, others fall through,
  // and a box whose own mask leaves the ground out falls through too.
  for (const Case& c : {Case{2, 0xFFFF, true}, Case{1, 0xFFFF, false}, Case{2, 1, false}}) {
    engine::World w;
    SceneObject& ground = w.CreateObject("Ground");
    auto& floor = ground.AddComponent<BoxCollider2D>();
    floor.size = {20, 1};
    floor.category = 4;
    floor.mask = 2;
    SceneObject& box = Body(w, "Box", {0, 3}, BodyType::Dynamic);
    box.GetComponent<BoxCollider2D>()->category = c.category;
    box.GetComponent<BoxCollider2D>()->mask = c.mask;
    w.Advance(2);
    if (c.lands) {
      EXPECT_NEAR(box.Position().y, 1.0f, 0.03f) << c.category << "/" << c.mask;
    } else {
      EXPECT_LT(box.Position().y, -5.0f) << c.category << "/" << c.mask;
    }
  }
}

TEST(Physics, VelocityGravityScaleAngularVelocityAndForce) {
  engine::World w;
  SceneObject& a = Body(w, "Cruiser", {0, 0}, BodyType::Dynamic);
  auto& rb = *a.GetComponent<Rigidbody2D>();
  rb.gravityScale = 0;
  rb.SetVelocity({10, 0});
  rb.SetAngularVelocity(90);
  SceneObject& k = Body(w, "Platform", {0, 50}, BodyType::Kinematic);
  k.GetComponent<Rigidbody2D>()->SetVelocity({0, -1});
  SceneObject& pushed = Body(w, "Pushed", {100, 0}, BodyType::Dynamic);
  auto& prb = *pushed.GetComponent<Rigidbody2D>();
  prb.gravityScale = 0;
  w.Advance(1);
  EXPECT_NEAR(a.Position().x, 10.0f, 0.25f);  // the first frame's start has no step yet
  EXPECT_NEAR(a.Position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(a.Rotation(), 90.0f, 3.0f);
  EXPECT_NEAR(rb.AngularVelocity(), 90.0f, 1e-3f);
  EXPECT_NEAR(k.Position().y, 49.0f, 0.05f);
  // A force held for every step of one second on a mass of 1 (density 1, 1 x 1): v = F t.
  for (int i = 0; i < 50; ++i) {
    prb.AddForce({2, 0});
    w.Step(0.02);
  }
  EXPECT_NEAR(prb.Velocity().x, 2.0f, 0.05f);
  // The force lasts one step only.
  w.Advance(0.5);
  EXPECT_NEAR(prb.Velocity().x, 2.0f, 0.05f);
}

TEST(Physics, MovingAnObjectByHandMovesItsBody) {
  engine::World w;
  SceneObject& hero = Body(w, "Hero", {0, 0}, BodyType::Dynamic);
  hero.GetComponent<Rigidbody2D>()->gravityScale = 0;
  SceneObject& zone = w.CreateObject("Zone");
  zone.localPosition = {5, 0};
  auto& trigger = zone.AddComponent<BoxCollider2D>();
  trigger.isTrigger = true;
  auto& hits = zone.AddComponent<Hits>();
  w.Advance(0.2);
  EXPECT_EQ(hits.entries, 0);
  hero.localPosition = {5, 0};
  w.Advance(0.1);
  EXPECT_EQ(hits.entries, 1);
  EXPECT_EQ(hits.lastOther, "Hero");
  EXPECT_NEAR(hero.Position().x, 5.0f, 1e-4f);  // the body took the object's place, not back
}

TEST(Physics, TriggerReportsAnEntryOnceToBothSides) {
  engine::World w;
  SceneObject& zone = w.CreateObject("Zone");
  auto& c = zone.AddComponent<CircleCollider2D>();
  c.isTrigger = true;
  c.radius = 2;
  auto& zoneHits = zone.AddComponent<Hits>();
  SceneObject& ball = Body(w, "Ball", {-5, 0}, BodyType::Dynamic);
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  rb.gravityScale = 0;
  rb.SetVelocity({5, 0});
  auto& ballHits = ball.AddComponent<Hits>();
  w.Advance(1.2);  // inside the zone and staying a while
  EXPECT_EQ(zoneHits.entries, 1);
  EXPECT_EQ(ballHits.entries, 1);
  EXPECT_EQ(zoneHits.collisions + ballHits.collisions, 0);  // a trigger pushes nothing
  EXPECT_NEAR(rb.Velocity().x, 5.0f, 1e-4f);
}

TEST(Physics, ChildColliderRidesOnTheParentsBodyAndSitsOutWhileHidden) {
  engine::World w;
  SceneObject& hero = Body(w, "Hero", {0, 0}, BodyType::Dynamic);
  hero.GetComponent<Rigidbody2D>()->gravityScale = 0;
  SceneObject& shield = hero.CreateChild("Shield");
  shield.localPosition = {1, 0};
  shield.AddComponent<BoxCollider2D>().isTrigger = true;
  auto& shieldHits = shield.AddComponent<Hits>();
  shield.SetShown(false);
  SceneObject& shot = Body(w, "Shot", {1, 0}, BodyType::Dynamic, {0.2f, 0.2f});
  shot.GetComponent<Rigidbody2D>()->gravityScale = 0;
  shot.localPosition = {1, 3};
  w.Advance(0.1);
  EXPECT_EQ(engine::PhysicsWorld::Of(w).BodyCount(), 2);  // the shield has no body of its own
  shot.localPosition = {1, 0};
  w.Advance(0.1);
  EXPECT_EQ(shieldHits.entries, 0) << "hidden: no collider";
  shot.localPosition = {1, 3};
  w.Advance(0.1);
  shield.SetShown(true);
  shot.localPosition = {1, 0};
  w.Advance(0.1);
  EXPECT_EQ(shieldHits.entries, 1);
  EXPECT_EQ(shieldHits.lastOther, "Shot");
}

TEST(Physics, RemovingBothObjectsInsideTheirContactHookIsSafe) {
  engine::World w;
  SceneObject& a = Body(w, "A", {0, 0}, BodyType::Dynamic);
  SceneObject& b = Body(w, "B", {3, 0}, BodyType::Dynamic);
  for (SceneObject* o : {&a, &b}) o->GetComponent<Rigidbody2D>()->gravityScale = 0;
  a.GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
  auto& ha = a.AddComponent<Hits>();
  auto& hb = b.AddComponent<Hits>();
  engine::ObjectRef ra = a, rb = b;
  // Counted here: the components are gone once the frame ends.
  int aHits = 0, bHits = 0;
  ha.react = [&](SceneObject& other) {
    ++aHits;
    w.Destroy(a);
    w.Destroy(other);
  };
  hb.react = [&](SceneObject& other) {
    ++bHits;  // still there until the end of the frame
    w.Destroy(other);
  };
  for (int i = 0; i < 60 && ra; ++i) w.Step(1.0 / 60);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_EQ(aHits, 1);
  EXPECT_EQ(bHits, 1);
  EXPECT_EQ(engine::PhysicsWorld::Of(w).BodyCount(), 0);  // their bodies left with them
  w.Advance(0.5);
}

TEST(Physics, RemovedObjectsBodyLeavesAtTheEndOfTheFrame) {
  engine::World w;
  SceneObject& a = Body(w, "A", {0, 0}, BodyType::Dynamic);
  SceneObject& child = a.CreateChild("Child");
  child.AddComponent<Rigidbody2D>();
  child.AddComponent<CircleCollider2D>();
  w.Step(0.02);
  auto& physics = engine::PhysicsWorld::Of(w);
  EXPECT_EQ(physics.BodyCount(), 2);
  w.Destroy(a);
  EXPECT_EQ(physics.BodyCount(), 2);  // still there during the frame
  w.Step(0.02);
  EXPECT_EQ(physics.BodyCount(), 0);
}

TEST(Physics, CopiesOfATemplateGetBodiesOfTheirOwn) {
  engine::World w;
  auto tmpl = SceneObject::Create("Shot");
  tmpl->AddComponent<Rigidbody2D>().gravityScale = 0;
  tmpl->AddComponent<CircleCollider2D>().radius = 0.1f;
  SceneObject& one = w.Instantiate(*tmpl, nullptr, Vec2{0, 0});
  SceneObject& two = w.Instantiate(*tmpl, nullptr, Vec2{0, 10});
  one.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  two.GetComponent<Rigidbody2D>()->SetVelocity({-1, 0});
  w.Advance(1);
  EXPECT_GT(one.Position().x, 0.8f);
  EXPECT_LT(two.Position().x, -0.8f);
  EXPECT_EQ(engine::PhysicsWorld::Of(w).BodyCount(), 2);
}

}  // namespace
