// Switching between the game and the dungeon, and the dungeon scene as built.

#include <gtest/gtest.h>

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "game/dungeon/CombateStats.h"
#include "game/dungeon/SpawnMobs.h"
#include "game/scenes/GameScenes.h"
#include "game/services/SceneLoader.h"
#include "game/session/Player.h"

namespace {

// Clicks controls that carry a SceneLoader, then loads the real scenes and checks what they
// contain and how their keys behave. The first test registers stub scenes, so it covers only the
// choice of a scene by the control's name. The later ones share a fixture that registers the
// game's own scenes over the shipped assets. Scene changes asked for by a click or a key show
// after the next step, while LoadSceneNow acts at once. The monster count, the combat stats and
// Player::instance are statics that reach across scenes.
TEST(SceneSwitch, TheControlsNameChoosesTheScene) {
  struct Case {
    const char* control;
    const char* loaded;  // "" when nothing happens
  };
  // "ExploreMain" holds both words and must lead to the dungeon, so "Explore" has to win over
  // "Main". A name with neither word loads nothing.
  for (const Case& c : {Case{"ExploreMain", "Dungeon"}, Case{"Explore", "Dungeon"},
                        Case{"Main", "MainSceneAtualizacao"}, Case{"Voltar", ""}}) {
    engine::World w;
    // Each stub builds just a marker, which keeps the real scenes and their assets out of this
    // test.
    for (const char* scene : {"Start", "Dungeon", "MainSceneAtualizacao"})
      w.RegisterScene(scene, [](engine::World&, engine::SceneObject& root) { root.CreateChild("Marker"); });
    w.LoadSceneNow("Start");
    engine::SceneObject& control = w.CreateObject(c.control);
    control.AddComponent<SceneLoader>();
    // The loader needs this step to start before it is clicked.
    w.Step(1.0 / 60);
    w.PointerDown(control);
    w.PointerUp(control, {{}, false});  // let go elsewhere: nothing
    w.Step(1.0 / 60);
    EXPECT_EQ(w.SceneName(), "Start") << c.control;
    w.PointerDown(control);
    w.PointerUp(control);
    w.Step(1.0 / 60);
    // An empty expected name means no change, so the scene must still be "Start".
    EXPECT_EQ(w.SceneName(), *c.loaded ? c.loaded : "Start") << c.control;
  }
}

// Sets the assets folder and resets the shared stats before the scenes are registered, so that
// whatever a scene reads while it is built is already in place.
class GameScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetAssetsDir(FORJARIA_ASSETS_DIR);
    CombateStats::Reset();
    RegisterGameScenes(world);
  }
  engine::World world;
};

TEST_F(GameScenes, TheDungeonStartsItsCountAfreshAndSpawns) {
  SpawnMobs::quantidadeMobsTela = 3;  // left over from an earlier visit
  // The world's clock is moved off zero first, so the dungeon's waits have to count from its own
  // start.
  world.Advance(1);
  ASSERT_TRUE(world.LoadSceneNow("Dungeon"));
  // Checked without a step: building the scene is itself enough to clear the old count.
  EXPECT_EQ(SpawnMobs::quantidadeMobsTela, 0);
  for (const char* name : {"Player", "Excalibur", "Mao2", "Main", "Especial", "Joystick", "SpawnPoint", "Main Camera"})
    EXPECT_NE(world.Find(name), nullptr) << name;
  world.Advance(3);
  // Three seconds lie after the first spawn at 2 s and before the second at 6 s, so exactly one
  // monster is there.
  EXPECT_EQ(SpawnMobs::quantidadeMobsTela, 1);
  EXPECT_NE(world.Find("Monster(Clone)"), nullptr);
  // Nothing was equipped by the test: the dungeon starts with a shield in the off hand and its
  // button in the slot.
  EXPECT_NE(world.Find("EscudoSkillBtn"), nullptr);
  EXPECT_NE(world.Find("Mao2")->FindChild("Escudo"), nullptr);
}

TEST_F(GameScenes, DungeonKeysFireRaiseAndLeave) {
  ASSERT_TRUE(world.LoadSceneNow("Dungeon"));
  world.Step(1.0 / 60);
  world.KeyEvent(engine::Key::Space, true);
  world.KeyEvent(engine::Key::Space, false);
  // The press itself fires; no step runs between the key and this lookup. Raising the off hand
  // with Shift works the same way.
  EXPECT_NE(world.Find("AtaqueEspecial(Clone)"), nullptr);
  world.KeyEvent(engine::Key::Shift, true);
  EXPECT_TRUE(world.Find("Mao2")->Shown());
  world.KeyEvent(engine::Key::Escape, true);
  // Leaving is different: the new scene is in place only after a step.
  world.Step(1.0 / 60);
  EXPECT_EQ(world.SceneName(), "MainSceneAtualizacao");
}

// Loads each picture by its path without an extension. A missing one is reported by its path, and
// the loop carries on to show the others as well.
TEST(ShippedArt, EveryMapAndDungeonPictureIsThere) {
  engine::SetAssetsDir(FORJARIA_ASSETS_DIR);
  for (const char* path : {"Map/island_grass",
                           "Map/island_sand",
                           "Map/island_water",
                           "Map/base",
                           "Map/lock",
                           "Map/tree",
                           "Map/rock",
                           "Map/arrow_up",
                           "Map/arrow_down",
                           "Map/arrow_left",
                           "Map/arrow_right",
                           "Dungeon/hero_idle0",
                           "Dungeon/hero_idle1",
                           "Dungeon/hero_walk0",
                           "Dungeon/hero_walk1",
                           "Dungeon/hero_walk2",
                           "Dungeon/hero_walk3",
                           "Dungeon/sword",
                           "Dungeon/sword_swing0",
                           "Dungeon/sword_swing1",
                           "Dungeon/sword_swing2",
                           "Dungeon/shield",
                           "Dungeon/buckler",
                           "Dungeon/monster0",
                           "Dungeon/monster1",
                           "Dungeon/special",
                           "Dungeon/bone",
                           "Dungeon/bg_far",
                           "Dungeon/bg_near",
                           "Dungeon/floor",
                           "Dungeon/moon",
                           "Dungeon/icon_special",
                           "Dungeon/marker"})
    EXPECT_NE(engine::LoadPicture(path), nullptr) << path;
}

// Both scenes have a start panel, but only the one reached from the dungeon passes it by itself.
// The scene's name is what differs between the two loads.
TEST_F(GameScenes, BackFromTheDungeonTheGameStartsByItself) {
  ASSERT_TRUE(world.LoadSceneNow("MainSceneAtualizacao"));
  // A single step is enough for the game to start and the panel to hide.
  world.Step(1.0 / 60);
  ASSERT_TRUE(Player::instance);
  EXPECT_TRUE(Player::instance->gameStarted);
  EXPECT_FALSE(world.Find("StartPanel")->Shown());
  ASSERT_TRUE(world.LoadSceneNow("MainScene"));
  // Half a second gives an unwanted automatic start the time to show itself.
  world.Advance(0.5);
  // The player is read through the static again, as the one from the previous scene may be gone.
  EXPECT_FALSE(Player::instance->gameStarted) << "the first scene keeps its start panel";
  EXPECT_TRUE(world.Find("StartPanel")->Shown());
}

}  // namespace
