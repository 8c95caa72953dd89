/*
 * Builds a fresh GameWorld for each test and forwards stats() and inventario() to it.
 */
#pragma once
// GameWorld as a gtest fixture.

#include <gtest/gtest.h>

#include "tests/support/GameWorld.h"

class GameFixture : public ::testing::Test {
 protected:
  PlayerStats& stats() { return game.stats(); }
  NewInventario& inventario() { return game.inventario(); }

  GameWorld game;
};
