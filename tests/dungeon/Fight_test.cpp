// The dungeon as built: figures on the drawn floor, an idle hero nobody pushes, a view that
// shows the fight (markers for monsters out of it, bars kept apart, the kills), and texts in
// the language the player chose.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Language.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/dungeon/CombateStats.h"
#include "game/dungeon/ControleMob.h"
#include "game/dungeon/DungeonLanguage.h"
#include "game/dungeon/SpawnMobs.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/scenes/GameScenes.h"
#include "game/state/PlayerStats.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

struct Span {
  float lo, hi;
};

// The vertical extent of a sprite as drawn.
Span Drawn(SceneObject& o) {
  auto* s = o.GetComponent<engine::Sprite>();
  // The picture is centred on the object's position. A mirrored object has a negative scale, so
  // its size is taken without the sign.
  const float h = s->size.y * std::abs(o.LossyScale().y);
  return {o.Position().y - h / 2, o.Position().y + h / 2};
}

// The lowest point of what the figure stands on (its solid circle).
float FeetOf(SceneObject& figure) {
  // A trigger circle does not count, as it holds nothing up. Height grows upwards, so the lowest
  // point is the centre less the radius.
  if (auto* c = figure.GetComponent<engine::CircleCollider2D>(); c && !c->isTrigger)
    return figure.Position().y + c->offset.y - c->radius;
  ADD_FAILURE() << figure.Name() << " has nothing to stand on";
  return 0;
}

class Fight : public ::testing::Test {
 protected:
  // The combat figures and the language are shared by the whole process, so they are set anew
  // before each test. The fixed seed makes the monsters' wandering repeat from run to run.
  void SetUp() override {
    engine::SetAssetsDir(FORJARIA_ASSETS_DIR);
    engine::SetSystemLanguageOverride("en");
    CombateStats::Reset();
    RegisterGameScenes(world);
    world.GetRandom().Seed(4);
  }
  void TearDown() override { engine::SetSystemLanguageOverride(""); }
  // Runs one frame before looking up the hero. Entering again replaces the scene, so pointers and
  // references from the earlier visit must not be used after it.
  void Enter() {
    ASSERT_TRUE(world.LoadSceneNow("Dungeon"));
    world.Step(1.0 / 60);
    hero = world.Find("Player");
  }
  std::vector<SceneObject*> Monsters() {
    std::vector<SceneObject*> out;
    for (SceneObject* root : world.Roots())
      for (ControleMob* m : root->GetComponentsInTree<ControleMob>())
        if (!m->Object().PendingDestroy()) out.push_back(&m->Object());
    return out;
  }
  // Copies the spawner's own monster but goes around the spawner, so the shared count of monsters
  // on screen has to be raised by hand.
  SceneObject& Summon(Vec2 at) {
    auto* spawner = world.Find("SpawnPoint")->GetComponent<SpawnMobs>();
    ++SpawnMobs::quantidadeMobsTela;
    return world.Instantiate(*spawner->mobs, nullptr, at, 0);
  }
  // The band the floor is drawn over.
  Span Floor() {
    // Starts inside out, so the first tile sets both ends. If no tile were found, the band would
    // stay that way and the floor checks would fail rather than pass unnoticed.
    Span band{1e9f, -1e9f};
    for (SceneObject* o : world.Find("Chao")->Descendants(false))
      if (o->Name().rfind("ChaoTile", 0) == 0) {
        const Span d = Drawn(*o);
        band = {std::min(band.lo, d.lo), std::max(band.hi, d.hi)};
      }
    return band;
  }
  std::string Text(const char* name) { return world.Find(name)->GetComponent<engine::TextBase>()->text; }

  engine::World world;
  SceneObject* hero = nullptr;
};

// Two things are compared: the solid circle must rest within the drawn band, and the lower edge of
// the picture must be near that circle's lowest point. Either alone would let a figure appear to
// float.
TEST_F(Fight, FiguresStandOnTheDrawnFloorWhereverTheyGo) {
  Enter();
  const Span floor = Floor();
  auto check = [&](const char* when) {
    std::vector<SceneObject*> figures = Monsters();
    figures.push_back(hero);
    for (SceneObject* f : figures) {
      const float feet = FeetOf(*f);
      EXPECT_GE(feet, floor.lo - 0.02f) << f->Name() << " " << when;
      EXPECT_LE(feet, floor.hi + 0.02f) << f->Name() << " " << when;
      // The picture's feet (its lowest drawn part, less a little margin of the art) are
      // where the figure stands.
      EXPECT_NEAR(Drawn(*f).lo, feet, 0.2f) << f->Name() << " " << when;
    }
  };
  check("at the start");
  world.Advance(12);  // three monsters, wandering and chasing
  ASSERT_EQ(Monsters().size(), 3u);
  check("after 12 seconds");
  for (engine::Key k : {engine::Key::Down, engine::Key::Up}) {
    world.KeyEvent(k, true);
    world.Advance(1.5);
    // Without the release the hero would keep walking during the next key's turn.
    world.KeyEvent(k, false);
    check(k == engine::Key::Down ? "walked to the front" : "walked to the back");
  }
}

TEST_F(Fight, AnIdleHeroStaysWhereItIsWhenMonstersPress) {
  Enter();
  const Vec2 start = hero->Position();
  for (Vec2 side : {Vec2{1.1f, 0}, Vec2{-1.1f, 0.3f}, Vec2{0.4f, 1.0f}}) Summon(start + side);
  // Looks at 14 seconds frame by frame, since a hero pushed away and back again would pass a
  // single check at the end.
  for (int i = 0; i < 14 * 60; ++i) {
    world.Step(1.0 / 60);
    ASSERT_LT(engine::Distance(hero->Position(), start), 1e-4f) << "pushed at frame " << i;
  }
  // Walls still hold it: three seconds fully left stop at the left wall.
  SceneObject* wall = world.Find("ParedeEsquerda");
  // The wall's position is its centre, so half its width leads to the face towards the room. The
  // hero's centre then comes to rest one radius from it.
  const float wallFace = wall->Position().x + wall->GetComponent<engine::BoxCollider2D>()->size.x / 2;
  world.KeyEvent(engine::Key::Left, true);
  world.Advance(3);
  EXPECT_NEAR(hero->Position().x, wallFace + hero->GetComponent<engine::CircleCollider2D>()->radius, 0.05f);
}

TEST_F(Fight, TheViewShowsTheChaseAndMarksMonstersBeyondIt) {
  Enter();
  auto* cam = world.Find("Main Camera")->GetComponent<engine::Camera>();
  // The screen is 540 by 960, so half the width is 0.5625 of half the height. To reach 6.85 the
  // camera needs a half height of about 12.2.
  const float halfWidth = cam->halfHeight * 540 / 960;
  EXPECT_GE(halfWidth, 6.0f + 0.85f) << "a monster that chases or throws (within 6) is in view";
  EXPECT_EQ(cam->Object().Position(), hero->Position()) << "the camera keeps to the hero";

  // One monster 5 units away, inside the view, and one 12 units to the left, beyond it; only the
  // second may get a marker.
  SceneObject& near = Summon(hero->Position() + Vec2{5, 0});
  SceneObject& far = Summon(hero->Position() + Vec2{-12, 0.5f});
  near.GetComponent<ControleMob>()->moveSpeed = 0;  // hold still; the wander is drawn anew
  world.Step(1.0 / 60);
  // The marker's rectangle is read below, so the layout has to be worked out first, on the same
  // screen size as the camera check.
  engine::ComputeLayout(world, {0, 0, 540, 960});
  SceneObject* marker = world.Find("MonsterMarker0");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(world.Find("MonsterMarker1"), nullptr) << "the monster in view has none";
  const engine::Rect r = marker->GetComponent<engine::UiRect>()->rect;
  EXPECT_GT(r.w, 40.0f);
  EXPECT_LT(r.x, 20.0f) << "on the left edge, where the far monster is";
  EXPECT_GT(r.y, 120.0f);
  EXPECT_LT(r.y + r.h, 720.0f);
  world.Destroy(far);
  // Destroying the object directly is not a kill, so the count raised in Summon is handled here.
  SpawnMobs::RemoverMob();
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  // The marker may be removed or merely hidden; both pass.
  EXPECT_FALSE(world.Find("MonsterMarker0") && world.Find("MonsterMarker0")->Shown()) << "gone with its monster";
}

TEST_F(Fight, MonsterHealthBarsStayApartWhenMonstersCrowd) {
  Enter();
  const Vec2 at = hero->Position();
  for (Vec2 side : {Vec2{1.2f, 0}, Vec2{1.4f, 0.6f}, Vec2{1.3f, -0.6f}}) Summon(at + side);
  struct Box {
    Vec2 c, half;
  };
  // Checked on each frame of 6 seconds, because bars could touch briefly while the monsters close
  // in.
  for (int i = 0; i < 6 * 60; ++i) {
    world.Step(1.0 / 60);
    std::vector<Box> frames;
    for (SceneObject* m : Monsters()) {
      SceneObject* back = m->FindInTree("VidaMobFundo");
      ASSERT_NE(back, nullptr);
      const Vec2 size = back->GetComponent<engine::Sprite>()->size;
      const Vec2 scale = back->LossyScale();
      frames.push_back({back->Position(), {size.x * std::abs(scale.x) / 2, size.y * std::abs(scale.y) / 2}});
    }
    for (size_t a = 0; a < frames.size(); ++a)
      for (size_t b = a + 1; b < frames.size(); ++b) {
        // Two boxes overlap when their centres are closer than the sum of their half sizes on both
        // axes. With half widths of 0.5, centres 0.9 apart overlap sideways, while exactly 1.0
        // just touches and is allowed.
        const bool overlap = std::abs(frames[a].c.x - frames[b].c.x) < frames[a].half.x + frames[b].half.x &&
                             std::abs(frames[a].c.y - frames[b].c.y) < frames[a].half.y + frames[b].half.y;
        ASSERT_FALSE(overlap) << "bars " << a << " and " << b << " run into one at frame " << i;
      }
  }
}

TEST_F(Fight, TheKillsOfThisVisitAreShown) {
  Enter();
  EXPECT_EQ(Text("KillCountText"), "Kills: 0");
  SceneObject& m = Summon(hero->Position() + Vec2{4, 0});
  world.Step(1.0 / 60);
  // Ten hits of 0.1 take 1.0 in all, enough to kill. However many hits it took, the monster must
  // count as one kill.
  for (int i = 0; i < 10; ++i) m.GetComponent<ControleMob>()->RemoveVida(0.1f);
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  EXPECT_EQ(Text("KillCountText"), "Kills: 1");
  // A new visit counts afresh.
  Enter();
  EXPECT_EQ(Text("KillCountText"), "Kills: 0");
}

TEST_F(Fight, TextsFollowTheLanguageThePlayerChose) {
  struct Case {
    const char* device;
    const char* chosen;  // in the game scene, before going in
    const char* back;
    const char* kills;
  };
  // The chosen language wins over the device's in both directions; with none chosen, the device's
  // decides.
  for (const Case& c :
       {Case{"en", "pt_br", "Voltar à forja", "Abates: 0"}, Case{"pt_BR", "en", "Back to the forge", "Kills: 0"},
        Case{"pt_BR", nullptr, "Voltar à forja", "Abates: 0"}}) {
    // Each case has a world of its own instead of the fixture's, so a choice made in one is not
    // found in the next one's scene.
    engine::World w;
    engine::SetSystemLanguageOverride(c.device);
    RegisterGameScenes(w);
    ASSERT_TRUE(w.LoadSceneNow("MainScene"));
    w.Step(1.0 / 60);
    if (c.chosen) {
      // The player's state is reached through a shared pointer that is expected to be set once the
      // main scene is running, so the choice cannot be made earlier.
      ASSERT_TRUE(PlayerStats::stats);
      PlayerStats::stats->SetLanguage(c.chosen);  // as the settings' language buttons do
    }
    w.Step(1.0 / 60);
    ASSERT_TRUE(w.LoadSceneNow("Dungeon"));
    w.Step(1.0 / 60);
    EXPECT_EQ(w.Find("MainText")->GetComponent<engine::TextBase>()->text, c.back) << c.device;
    EXPECT_EQ(w.Find("KillCountText")->GetComponent<engine::TextBase>()->text, c.kills) << c.device;
  }
}

TEST_F(Fight, AFigureNearerTheFrontIsDrawnOverOneBehindIt) {
  Enter();
  // Lower on the screen means nearer the front, so the monster 1.1 below the hero must be drawn
  // over it and the one 1.1 above must be drawn behind.
  SceneObject& front = Summon(hero->Position() + Vec2{0.6f, -1.1f});
  SceneObject& behind = Summon(hero->Position() + Vec2{-0.6f, 1.1f});
  for (SceneObject* m : {&front, &behind}) m->GetComponent<ControleMob>()->moveSpeed = 0;
  world.Step(1.0 / 60);
  // Read after the frame, so that the drawing orders match the positions just set up.
  const int heroOrder = hero->GetComponent<engine::Sprite>()->order;
  EXPECT_GT(front.GetComponent<engine::Sprite>()->order, heroOrder);
  EXPECT_LT(behind.GetComponent<engine::Sprite>()->order, heroOrder);
  EXPECT_GT(world.Find("Excalibur")->GetComponent<engine::Sprite>()->order, heroOrder) << "the sword over its bearer";
  EXPECT_GT(front.FindInTree("VidaMobBarra")->GetComponent<engine::Sprite>()->order,
            front.GetComponent<engine::Sprite>()->order);
}

}  // namespace
