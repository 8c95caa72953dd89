// The dungeon's physics: one fixed step with the hero (body, hit area, shield), three
// monsters (body and trigger area) and ten projectiles flying about a walled arena; and
// one whole frame of the real dungeon scene, headless: the world step and the layout pass
// (what the driver's headless host runs).

#include <benchmark/benchmark.h>

#include <string>

#include "backends/headless/Driver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "game/scenes/GameScenes.h"
#include "game/views/SceneKit.h"

namespace {

using namespace engine;

Rigidbody2D& body(SceneObject& o, Vec2 at) {
  o.localPosition = at;
  auto& rb = o.AddComponent<Rigidbody2D>();
  rb.gravityScale = 0;
  rb.fixedRotation = true;
  return rb;
}

void buildArena(World& w) {
  for (auto [x, y, sx, sy] :
       {std::tuple{0.f, -4.f, 40.f, 1.f}, {0.f, 4.f, 40.f, 1.f}, {-20.f, 0.f, 1.f, 8.f}, {20.f, 0.f, 1.f, 8.f}}) {
    SceneObject& wall = w.CreateObject("Wall");
    wall.localPosition = {x, y};
    wall.AddComponent<BoxCollider2D>().size = {sx, sy};
  }
  SceneObject& hero = w.CreateObject("Player");
  body(hero, {0, 0});
  hero.AddComponent<CircleCollider2D>().radius = 0.4f;
  SceneObject& area = hero.CreateChild("AreaDano");
  auto& hit = area.AddComponent<BoxCollider2D>();
  hit.isTrigger = true;
  hit.size = {0.9f, 1.6f};
  SceneObject& shield = hero.CreateChild("Escudo");
  shield.localPosition = {0.5f, 0};
  shield.AddComponent<BoxCollider2D>().size = {0.3f, 0.9f};
  for (int i = 0; i < 3; ++i) {
    SceneObject& m = w.CreateObject("Monster(Clone)");
    body(m, {4.0f + 2 * static_cast<float>(i), 1.0f - static_cast<float>(i)}).SetVelocity({-3, i % 2 ? 3.0f : -3.0f});
    auto& c = m.AddComponent<CircleCollider2D>();
    c.radius = 0.4f;
    c.restitution = 1;
    auto& t = m.AddComponent<BoxCollider2D>();
    t.isTrigger = true;
    t.size = {1.1f, 1.1f};
  }
  for (int i = 0; i < 10; ++i) {
    SceneObject& p = w.CreateObject("AtaqueMob(Clone)");
    auto& rb = body(p, {-15.0f + 3 * static_cast<float>(i), -2.5f + 0.5f * static_cast<float>(i)});
    rb.fixedRotation = false;
    rb.SetVelocity({i % 2 ? 10.0f : -10.0f, 2});
    rb.SetAngularVelocity(300);
    auto& c = p.AddComponent<CircleCollider2D>();
    c.radius = 0.15f;
    c.restitution = 1;
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  World w;
  buildArena(w);
  w.Step(0.02);  // bodies made
  PhysicsWorld& physics = PhysicsWorld::Of(w);
  for (auto _ : state) physics.Step(0.02);
  state.counters["bodies"] = physics.BodyCount();
}
BENCHMARK(BM_PhysicsStep);

void BM_DungeonFrame(benchmark::State& state) {
  SetAssetsDir(FORJARIA_ASSETS_DIR);
  World w;
  w.GetRandom().Seed(1);
  RegisterGameScenes(w);
  w.LoadSceneNow("Dungeon");
  w.Advance(11);  // three monsters out, throwing
  HeadlessHost host(w, kit::kScreen);
  for (auto _ : state) host.Frame(1.0 / 60);
}
BENCHMARK(BM_DungeonFrame);

}  // namespace

BENCHMARK_MAIN();
