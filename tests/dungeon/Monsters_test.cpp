// Monsters: the spawner's rhythm, chasing and wandering, throws, and ten hits.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "game/dungeon/ControleMob.h"
#include "game/dungeon/ControleVidaMob.h"
#include "game/dungeon/SpawnMobs.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Runs spawners and monsters in worlds stepped at 60 frames a second and checks when they appear,
// how they move and throw, and how they die. Objects are found by exact name anywhere in the scene
// tree, leaving out those already marked for destruction, so a count covers only what will remain.
// The number of monsters on screen is a static of SpawnMobs that no world resets by itself here,
// so each test sets it before its first step.
std::vector<SceneObject*> Named(engine::World& w, const std::string& name) {
  std::vector<SceneObject*> out;
  for (SceneObject* root : w.Roots())
    for (SceneObject* o : root->Descendants(false))
      if (o->Name() == name && !o->PendingDestroy()) out.push_back(o);
  return out;
}

TEST(Monsters, SpawnAtTwoSixAndTenSecondsThenWaitForAKill) {
  SpawnMobs::quantidadeMobsTela = 0;
  engine::World w;
  SceneObject& point = w.CreateObject("SpawnPoint");
  point.localPosition = {9, 1};
  point.AddComponent<SpawnMobs>().mobs = SceneObject::Create("Monster");
  std::vector<float> times;
  int32_t seen = 0;
  // Twenty seconds run well past the third spawn at 10 s, which shows that no fourth one follows
  // while three are alive.
  for (int i = 0; i < 60 * 20; ++i) {
    w.Step(1.0 / 60);
    if (SpawnMobs::quantidadeMobsTela != seen) {
      seen = SpawnMobs::quantidadeMobsTela;
      times.push_back(w.GetClocks().FrameTime());
    }
  }
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 2, 0.05f);
  EXPECT_NEAR(times[1], 6, 0.05f);
  EXPECT_NEAR(times[2], 10, 0.05f);
  auto monsters = Named(w, "Monster(Clone)");
  ASSERT_EQ(monsters.size(), 3u);
  // Spawned two units left of the point: 9 - 2 = 7. The template has no components, so the monster
  // stays where it was put.
  EXPECT_EQ(monsters[0]->Position(), (Vec2{7, 1}));
  // A kill makes room: the next comes as soon as its wait has passed.
  w.Destroy(*monsters[0]);
  // This bare monster has nothing that reports its death, so the count is lowered by hand.
  SpawnMobs::RemoverMob();
  w.Step(1.0 / 60);
  EXPECT_EQ(SpawnMobs::quantidadeMobsTela, 3) << "its wait was over long ago";
  EXPECT_EQ(Named(w, "Monster(Clone)").size(), 3u);
  w.Advance(10);
  EXPECT_EQ(SpawnMobs::quantidadeMobsTela, 3);
}

// One hero at the origin and one monster, so the x passed in is also their distance. The count
// starts at 1 to let a death bring it to 0, and the seed makes the wandering repeatable.
struct Arena {
  engine::World w;
  SceneObject* hero = nullptr;
  SceneObject* monster = nullptr;
  ControleMob* mob = nullptr;
  explicit Arena(Vec2 monsterAt) {
    SpawnMobs::quantidadeMobsTela = 1;
    w.GetRandom().Seed(5);
    hero = &w.CreateObject("Player");
    monster = &w.CreateObject("Monster(Clone)");
    monster->localPosition = monsterAt;
    monster->AddComponent<engine::Rigidbody2D>().gravityScale = 0;
    mob = &monster->AddComponent<ControleMob>();
    mob->ataque = SceneObject::Create("AtaqueMob");
    mob->ataque->AddComponent<engine::Rigidbody2D>().gravityScale = 0;
    SceneObject& bar = monster->CreateChild("Barra");
    bar.AddComponent<ControleVidaMob>();
  }
  size_t Throws() { return Named(w, "AtaqueMob(Clone)").size(); }
};

TEST(Monsters, ChasesAndThrowsWithinSixUnitsAndWandersAtSix) {
  {
    Arena a({5.9f, 0});
    a.w.Step(1.0 / 60);
    // The hero is at the same height, yet the expected vertical speed is -3 too.
    EXPECT_EQ(a.mob->rb2d->Velocity(), (Vec2{-3, -3}));
    ASSERT_EQ(a.Throws(), 1u);
    SceneObject* shot = Named(a.w, "AtaqueMob(Clone)")[0];
    // The throw starts one unit left of the monster and one below it: 5.9 - 1 = 4.9 and 0 - 1 =
    // -1.
    EXPECT_EQ(shot->Position(), (Vec2{4.9f, -1}));
    auto* rb = shot->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(rb->Velocity(), (Vec2{-10, -2}));
    EXPECT_EQ(rb->AngularVelocity(), 300.0f);
  }
  {
    // Exactly 6 already counts as out of range, so the monster neither chases nor throws.
    Arena a({6, 0});
    a.w.Step(1.0 / 60);
    const Vec2 v = a.mob->rb2d->Velocity();
    EXPECT_EQ(a.Throws(), 0u);
    // Wandering speed is checked only against its upper bound, 4 times the drawn direction on each
    // axis.
    EXPECT_LE(std::fabs(v.x), 4 * std::fabs(a.mob->randomDirectionX) + 1e-5f);
    EXPECT_LE(std::fabs(v.y), 4 * std::fabs(a.mob->randomDirectionY) + 1e-5f);
    EXPECT_NE(v, (Vec2{-3, -3}));
    const float rx = a.mob->randomDirectionX;
    a.mob->OnCollision({});
    EXPECT_NE(a.mob->randomDirectionX, rx) << "a bump draws a new way";
  }
}

TEST(Monsters, ThrowsTwoSecondsApart) {
  Arena a({2, 0});
  a.monster->GetComponent<engine::Rigidbody2D>()->SetVelocity({});
  std::vector<float> at;
  size_t seen = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    // Without this the chase would carry the monster away from its distance of 2 during the five
    // seconds.
    a.monster->localPosition = {2, 0};  // held in place
    a.w.Step(1.0 / 60);
    // Count throws as they appear (older ones fly off, but stay in the scene).
    const size_t n = a.Throws();
    if (n != seen) at.push_back(a.w.GetClocks().FrameTime());
    seen = n;
  }
  // Throws at about 0, 2 and 4 s fit into five seconds; the next would come at 6.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 2, 0.05f);
  EXPECT_NEAR(at[2] - at[1], 2, 0.05f);
  // A throw may come a frame late but never before the two seconds are up.
  EXPECT_GE(at[1] - at[0], 2.0f);
}

TEST(Monsters, NineHitsAreSurvivedAndTheTenthRemoves) {
  // At 30 units the monster is out of range, so none of its own throws join the scene.
  Arena a({30, 0});
  a.w.Step(1.0 / 60);
  SceneObject& bar = *a.monster->FindChild("Barra");
  for (int i = 0; i < 9; ++i) {
    SceneObject& shot = a.w.CreateObject("AtaqueEspecial(Clone)");
    a.mob->OnTriggerEnter({shot});
    EXPECT_TRUE(shot.PendingDestroy());
  }
  SceneObject& rock = a.w.CreateObject("Pedra");
  a.mob->OnTriggerEnter({rock});
  EXPECT_FALSE(rock.PendingDestroy()) << "not an attack";
  a.w.Step(1.0 / 60);
  EXPECT_NEAR(a.mob->vida, 0.1f, 1e-6f);
  EXPECT_NEAR(bar.localScale.x, 0.1f, 1e-6f);
  EXPECT_NEAR(bar.localPosition.x, -0.9f, 1e-6f);
  EXPECT_EQ(bar.localPosition.y, 0.845f);
  engine::ObjectRef ref = a.monster;
  a.mob->RemoveVida(0.1f);
  // Ten subtractions of 0.1 need not reach exactly 0 in floats, so anything at or below 0 counts
  // as dead.
  EXPECT_LE(a.mob->vida, 0.0f);
  EXPECT_EQ(SpawnMobs::quantidadeMobsTela, 0);
  a.mob->RemoveVida(0.1f);  // a second hit in the same frame counts no second death
  EXPECT_EQ(SpawnMobs::quantidadeMobsTela, 0);
  // The monster is only marked by the fatal hit; the step removes it and clears the reference.
  a.w.Step(1.0 / 60);
  EXPECT_FALSE(ref);
}

}  // namespace
