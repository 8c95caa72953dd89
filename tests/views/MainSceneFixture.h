/*
 * Loads the real MainScene into a world that tests step by hand, with the clock held at one
 * moment. SetUp() stops before the start button so that a derived test can fill the store first;
 * Start() then presses it and steps once more. The helpers reach objects by name and the record
 * through PlayerStats::stats.
 */
#pragma once
// The real game scene, started, in a hand-driven world with the in-memory store.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

class MainSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    world.GetClocks().SetManualRealTime(true);
    world.GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
    RegisterGameScenes(world);
    ASSERT_TRUE(world.LoadSceneNow("MainScene"));
    world.Step(0.25);
  }
  void Start() {
    Click("StartButton");
    world.Step(0.25);  // what waited for the start starts now
  }
  PlayerStats& stats() { return *PlayerStats::stats.Get(); }
  engine::SceneObject& Find(const std::string& name) {
    engine::SceneObject* o = world.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  std::string Text(const std::string& name) {
    // Searches the object's tree, so a button's name such as AddForca also gives its label.
    auto* t = Find(name).GetComponentInTree<engine::TextBase>();
    return t ? t->text : "(no text)";
  }
  void Click(const std::string& name) {
    engine::SceneObject& o = Find(name);
    world.PointerDown(o);
    world.PointerUp(o);
  }

  engine::World world;
};
