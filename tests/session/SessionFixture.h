#pragma once
// The real game scene in a hand-driven world: manual real time, a UTC clock set by the
// test, and the in-memory store.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

class SessionFixture : public ::testing::Test {
 protected:
  static constexpr const char* kStart = "2026-03-01T12:00:00Z";

  void SetUp() override {
    world.GetClocks().SetManualRealTime(true);
    world.GetClocks().SetUtc(*engine::ParseUtc(kStart));
    RegisterGameScenes(world);
    ASSERT_TRUE(world.LoadSceneNow("MainScene"));
    world.Step(0.25);  // frame times stay exact in binary
  }

  PlayerStats& stats() { return *PlayerStats::stats.Get(); }
  NewInventario& inventario() { return *PlayerStats::newInventario; }
  Player& player() { return *Player::instance.Get(); }
  engine::PrefStore& store() { return world.Store(); }

  void PressStart() {
    engine::SceneObject* start = world.FindByPath("StartButton");
    ASSERT_NE(start, nullptr);
    world.PointerDown(*start);
    world.PointerUp(*start);
  }
  /// Moves the UTC clock by seconds without running frames (time spent away).
  void Away(double seconds) {
    world.GetClocks().SetUtc(world.GetClocks().UtcNow() + std::chrono::duration_cast<std::chrono::microseconds>(
                                                              std::chrono::duration<double>(seconds)));
  }
  /// Leaves the scene and loads it again (a new record and session), like a restart.
  void ReloadScene() {
    world.LoadScene("MainScene");
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
  }

  engine::World world;
};
