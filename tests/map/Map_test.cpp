// The island map: locks around land, islands that sink, unique names, the camera arrows.

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/map/CadeadoClick.h"
#include "game/map/CreateMap.h"
#include "game/map/Direcional.h"
#include "game/map/Ilhas.h"
#include "game/map/StatsManager.h"
#include "tests/support/GameFixture.h"
#include "tests/views/MainSceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using Ptr = std::shared_ptr<SceneObject>;

// Drives the island map in a small world built from handmade templates, then the camera arrows and
// the map screen of the full scene. CreateMap records each cell's occupant by name in
// posicoesIlhas, and a child object of the same name stands on the map. Pressing a lock puts an
// island in its place, land rings itself with further locks, and a sinking island takes along the
// locks nothing else touches. Objects are removed at the end of a frame, so a press or a sinking
// is followed by a step before the results are read.
Ptr tmpl(const char* name, const char* tag, bool island) {
  Ptr t = SceneObject::Create(name);
  t->SetTag(tag);
  if (island) t->AddComponent<Ilhas>();
  return t;
}

// A map with its templates set before the first step, in which it starts and lays out the base and
// its locks. Without a base it starts empty.
struct MapWorld {
  engine::World world;
  CreateMap* map = nullptr;
  Ptr land = tmpl("Grama", "grama", true);
  Ptr water = tmpl("Agua", "agua", true);
  explicit MapWorld(bool withBase = true) {
    SceneObject& o = world.CreateObject("Map");
    map = &o.AddComponent<CreateMap>();
    map->fechadura = tmpl("Cadeado", "cadeado", false);
    map->fechadura->AddComponent<CadeadoClick>();
    if (withBase) map->basePermanenteObj = tmpl("Base", "base", true);
    // The order counts: a draw of 0 gives land and 1 gives water, which the seeded test relies on.
    map->tiposIlhas = {land, water};
    map->tiposObjetos = {tmpl("Arvore", "arvore", false)};
    world.Step(1.0 / 60);
  }
  // What the map holds at p: the entry's name, if any.
  std::optional<std::string> At(Vec2 p) const {
    // The record is keyed by name, so a cell is found by walking it. Exact comparison works
    // because cells have whole-number coordinates.
    for (const auto& [name, q] : map->posicoesIlhas)
      if (q == p) return name;
    return std::nullopt;
  }
  // Needs both halves to agree: an entry whose name holds the lock's tag, and a child object of
  // that name. A record without its object does not count.
  bool LockAt(Vec2 p) const {
    auto n = At(p);
    return n && n->find("cadeado") != std::string::npos && map->Object().FindChild(*n);
  }
  // Presses the lock at p, with the island kinds given, then runs the frame's end.
  SceneObject* Open(Vec2 p, Ptr kind) {
    // With a single kind in the list the draw has only one outcome. The list stays that way
    // afterwards. The cell must be occupied, since At is dereferenced unchecked.
    map->tiposIlhas = {std::move(kind)};
    SceneObject* lock = map->Object().FindChild(*At(p));
    world.PointerDown(*lock);
    world.Step(1.0 / 60);
    // Looked up afresh, because the cell's entry now has the island's name and the lock's is gone.
    return map->Object().FindChild(*At(p));
  }
  void Sink(SceneObject& island) {  // as Ilhas does when its time is up
    // The map is told first, while the island still exists to be named in the message; only then
    // is the object destroyed.
    island.SendUpwards("RemoveIland", engine::ObjectRef(island));
    world.Destroy(island);
    world.Step(1.0 / 60);
  }
};

TEST(Map, StartsWithTheBaseRingedByFourLocks) {
  MapWorld m;
  EXPECT_EQ(m.map->qtdCadeados, 4);
  EXPECT_EQ(m.At({0, 0}), "basePermanente");
  EXPECT_TRUE(m.map->Object().FindChild("basePermanente"));
  for (Vec2 p : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) EXPECT_TRUE(m.LockAt(p)) << p.x << "," << p.y;
  EXPECT_EQ(m.At({1, 0}), "cadeado1");  // named from the map's size: the base is entry 0
  EXPECT_EQ(m.map->posicoesIlhas.size(), 5u);
}

TEST(Map, OpeningALockWithLandOrWaterAsTheSeededDrawSays) {
  for (int wanted : {0, 1}) {  // 0: land, 1: water
    MapWorld m;
    m.map->tiposIlhas = {m.land, m.water};
    // A seed whose first draw of a kind is the one wanted.
    uint64_t seed = 0;
    // Tries seeds on a separate generator until its first Range(0, 2), which gives 0 or 1, is the
    // wanted kind. The world's generator then gets that seed just before the press, so that the
    // map's draw is the first one made from it.
    for (;; ++seed) {
      engine::Random r;
      r.Seed(seed);
      if (r.Range(0, 2) == wanted) break;
    }
    m.world.GetRandom().Seed(seed);
    m.world.PointerDown(*m.map->Object().FindChild("cadeado1"));
    m.world.Step(1.0 / 60);
    EXPECT_FALSE(m.map->Object().FindChild("cadeado1"));
    const std::string name = *m.At({1, 0});
    EXPECT_EQ(name.rfind(wanted ? "agua" : "grama", 0), 0u) << name;
    if (wanted == 0) {
      for (Vec2 p : {Vec2{2, 0}, Vec2{1, 1}, Vec2{1, -1}}) EXPECT_TRUE(m.LockAt(p)) << p.x << "," << p.y;
      // Four locks, less the one opened, plus three new ones: the island's fourth side is the
      // base.
      EXPECT_EQ(m.map->qtdCadeados, 6);
      // A decoration half the time, on the island, recorded for good.
      SceneObject* island = m.map->Object().FindChild(name);
      // The decoration depends on a draw, so either outcome passes, as long as the island's
      // children and the recorded objects agree in number.
      EXPECT_EQ(island->ChildCount(), m.map->posicoesObjetos.size());
    } else {
      // Four less the one opened: water adds no locks of its own.
      EXPECT_EQ(m.map->qtdCadeados, 3);
      EXPECT_FALSE(m.At({2, 0}));
      EXPECT_EQ(m.map->Object().FindChild(name)->ChildCount(), 0u);
    }
  }
}

TEST(Map, ALandIslandSinksAfter15SecondsAndTheLocksFollow) {
  MapWorld m;
  SceneObject* island = m.Open({1, 0}, m.land);
  ASSERT_NE(island, nullptr);
  // The reference turns empty when the island is destroyed, so it can still be tested then; the
  // plain pointer could not.
  engine::ObjectRef ref = island;
  m.world.Advance(14.9);
  EXPECT_TRUE(ref) << "still up before its 15 s";
  m.world.Advance(0.2);
  EXPECT_FALSE(ref);
  for (Vec2 p : {Vec2{2, 0}, Vec2{1, 1}, Vec2{1, -1}}) EXPECT_FALSE(m.At(p)) << p.x << "," << p.y;
  EXPECT_TRUE(m.LockAt({1, 0})) << "the base rings its side again";
  // Six locks with the island up, less its three, plus the one the base puts back at {1, 0}.
  EXPECT_EQ(m.map->qtdCadeados, 4);
  EXPECT_EQ(m.map->Object().ChildCount(), 5u);  // the base and four locks, nothing left over
  m.world.Advance(30);
  EXPECT_TRUE(m.map->Object().FindChild("basePermanente")) << "the base never sinks";
}

TEST(Map, ALockKeptByAWaterIslandGoesWithIt) {
  // The cell {2, 1} touches both the water at {2, 0} and the land at {1, 1}, so its lock has two
  // neighbours to outlive. The few frames used here are far below 15 s, so no island sinks by
  // itself.
  MapWorld m;
  m.Open({1, 0}, m.land);
  SceneObject* water = m.Open({2, 0}, m.water);
  SceneObject* land2 = m.Open({1, 1}, m.land);
  ASSERT_TRUE(m.LockAt({2, 1}));
  m.Sink(*land2);
  EXPECT_TRUE(m.LockAt({2, 1})) << "the water island still touches it";
  EXPECT_FALSE(m.At({1, 2}));
  EXPECT_TRUE(m.LockAt({1, 1})) << "the land next to the sunk cell rings it again";
  m.Sink(*water);
  EXPECT_FALSE(m.At({2, 1}));
  EXPECT_TRUE(m.LockAt({2, 0}));
  int locks = 0;
  for (const auto& [name, q] : m.map->posicoesIlhas) locks += name.find("cadeado") != std::string::npos;
  // The running counter must match a recount of the record, here six locks: three around the base
  // and three around the land at {1, 0}.
  EXPECT_EQ(m.map->qtdCadeados, locks);
}

TEST(Map, NamesStayUnique) {
  MapWorld m(false);
  m.map->fechadura->SetTag("K");
  // Five entries, all at x = 10 and so clear of the cells around {50, 50}. Numbering starts from
  // the entry count: K5 is taken, so the first lock becomes K6; with six entries K6 is taken, and
  // the next becomes K7.
  for (const char* n : {"A", "B", "C", "K4", "K5"}) m.map->posicoesIlhas.insert(n, {10, static_cast<float>(n[0])});
  m.map->ImprimirLock({50, 50});
  EXPECT_EQ(m.At({51, 50}), "K6");
  EXPECT_EQ(m.At({49, 50}), "K7");
  EXPECT_EQ(m.map->qtdCadeados, 4);
}

TEST(Map, HoldingAnArrowPansTheCamera) {
  struct Case {
    const char* name;
    Vec2 moved;
  };
  for (const Case& c : {Case{"SetaDireito", {8, 0}}, Case{"SetaEsquerdo", {-8, 0}}, Case{"SetaCima", {0, 8}},
                        Case{"SetaBaixo", {0, -8}}}) {
    engine::World w;
    SceneObject& cam = w.CreateObject("Main Camera");
    SceneObject& arrow = w.CreateObject(c.name);
    auto& img = arrow.AddComponent<engine::Image>();
    arrow.AddComponent<Direcional>();
    w.Step(1.0 / 60);
    w.PointerDown(arrow);
    EXPECT_EQ(img.color, (engine::Color{1, 0, 0, 1}));
    // Two seconds cover 8 cells, so the camera moves at 4 cells per second. It ends on a whole
    // cell, so the release leaves no part of a cell to finish.
    w.Advance(2);
    EXPECT_NEAR(cam.Position().x, c.moved.x, 0.01f) << c.name;
    EXPECT_NEAR(cam.Position().y, c.moved.y, 0.01f) << c.name;
    w.PointerUp(arrow);
    EXPECT_EQ(img.color, (engine::Color{0, 0, 0, 1}));
    w.Advance(1);
    EXPECT_NEAR(engine::Length(cam.Position()), 8.0f, 0.01f) << "stops on release";
  }
}

class MapStats : public GameFixture {};

TEST_F(MapStats, LabelShowsTheMaximumIslandsWhenItStarts) {
  stats().quantidadeIlhasMax = 7;
  auto& label = game.world.CreateObject("QtdIlhasMax").AddComponent<engine::Text>();
  // The label and the value must be in place before the step below, in which StatsManager starts
  // and writes the text its only time.
  game.world.CreateObject("MapUi").AddComponent<StatsManager>();
  game.world.Step(1.0 / 60);
  EXPECT_EQ(label.text, "7");
  stats().quantidadeIlhasMax = 9;
  game.world.Step(1.0 / 60);
  EXPECT_EQ(label.text, "7") << "written once";
}

TEST(Map, ATapPansOneCellAndAShortHoldFinishesTheCell) {
  struct Case {
    const char* name;
    Vec2 way;
  };
  for (const Case& c : {Case{"SetaDireito", {1, 0}}, Case{"SetaEsquerdo", {-1, 0}}, Case{"SetaCima", {0, 1}},
                        Case{"SetaBaixo", {0, -1}}})
    for (double held : {0.0, 0.1, 0.2}) {
      engine::World w;
      SceneObject& cam = w.CreateObject("Main Camera");
      SceneObject& arrow = w.CreateObject(c.name);
      arrow.AddComponent<engine::Image>();
      arrow.AddComponent<Direcional>();
      w.Step(1.0 / 60);
      w.PointerDown(arrow);
      if (held > 0) w.Advance(held);
      w.PointerUp(arrow);
      w.Advance(1);
      EXPECT_NEAR(cam.Position().x, c.way.x, 1e-4f) << c.name << " held " << held;
      EXPECT_NEAR(cam.Position().y, c.way.y, 1e-4f) << c.name << " held " << held;
      // A second tap pans the next cell.
      w.PointerDown(arrow);
      w.PointerUp(arrow);
      w.Advance(1);
      EXPECT_NEAR(engine::Length(cam.Position()), 2.0f, 1e-4f) << c.name << " held " << held;
    }
}

class MapScreen : public MainSceneFixture {
 protected:
  void Open() {
    Start();
    Click("TabMap");
    world.Step(0.25);
    // Rectangles are read straight from the components, so the layout has to be computed once the
    // tab is shown; RectOf is of use only after this.
    engine::ComputeLayout(world, {0, 0, 540, 960});
  }
  engine::Rect RectOf(const char* name) { return Find(name).GetComponent<engine::UiRect>()->rect; }
};

TEST_F(MapScreen, NoControlCoversACellOfTheMap) {
  Open();
  const engine::Rect map = RectOf("MapView");
  EXPECT_GE(map.w, 540.0f);
  EXPECT_GE(map.h, 400.0f) << "the map keeps most of the screen";
  for (const char* name : {"SetaCimaFundo", "SetaBaixoFundo", "SetaEsquerdoFundo", "SetaDireitoFundo",
                           "MapCentreButton", "Explore", "MapTopBar"}) {
    const engine::Rect r = RectOf(name);
    // A control without width could pass the overlap test without being laid out at all.
    EXPECT_GT(r.w, 0.0f) << name;
    // Strict comparisons: a control whose edge just touches the map's edge does not overlap it.
    const bool overlap = r.x < map.x + map.w && map.x < r.x + r.w && r.y < map.y + map.h && map.y < r.y + r.h;
    EXPECT_FALSE(overlap) << name << " covers part of the map";
  }
}

TEST_F(MapScreen, TheCentreButtonBringsTheCameraBackOverTheBase) {
  Open();
  SceneObject* cam = Find("MapView").FindInTree("Main Camera");
  ASSERT_NE(cam, nullptr);
  const Vec2 base = Find("basePermanente").Position();
  SceneObject& right = Find("SetaDireito");
  world.PointerDown(right);
  // At 4 cells per second this moves the camera about 6 cells right, enough for the distance check
  // below.
  world.Advance(1.5);
  world.PointerUp(right);
  SceneObject& up = Find("SetaCima");
  world.PointerDown(up);
  world.PointerUp(up);  // a tap, still panning when the centre button is clicked
  world.Step(1.0 / 60);
  EXPECT_GT(engine::Distance(cam->Position(), base), 5.0f);
  Click("MapCentreButton");
  world.Advance(1);
  // Exact, a full second after the click: had the tap's pan survived the centring, it would have
  // carried the camera on upwards by now.
  EXPECT_EQ(cam->Position(), base);
  EXPECT_EQ(Text("MapCentreButtonText"), "Centre");
}

}  // namespace
