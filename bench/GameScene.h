#pragma once
// The game's main scene as the benchmarks set it up: a world with the game's scenes, a
// headless host that runs frames as the driver does (a world step, then the layout pass),
// a saved game of `slots` deposits of plenty of copper, and the start pressed.

#include <cstdint>
#include <string>
#include <vector>

#include "backends/headless/Driver.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/mining/ActionStats.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/SceneKit.h"

namespace bench {

struct GameScene {
  engine::World world;
  engine::HeadlessHost host{world, kit::kScreen};

  /// With start false the start is left for Start().
  explicit GameScene(int slots, bool start = true) {
    engine::log::SetStderr(false);
    world.GetClocks().SetManualRealTime(true);
    world.GetClocks().SetUtc(*engine::ParseUtc("2026-03-01T12:00:00Z"));
    RegisterGameScenes(world);
    world.LoadSceneNow("MainScene");
    std::vector<IndividualActionStats> records;
    for (int i = 0; i < slots; ++i)
      records.emplace_back("d" + std::to_string(i), "M0", "Copper", int64_t{1} << 50, 1.0f, 1.0f);
    world.Store().SetString("actionStats", ActionStats::ToStoredText(records));
    world.Store().SetString("jsonStats",
                            R"({"quantidadeDeActionSlots":)" + std::to_string(slots) + R"(,"lastUpdate":"20"})");
    host.Frame(0.25);
    if (start) Start();
  }

  /// The start pressed: the saved deposits restored, settled and placed in their slots.
  void Start() { Press("StartButton"); }

  /// A press and release on the object at path, as a tap.
  void Press(const char* path) {
    engine::SceneObject* o = world.FindByPath(path);
    world.PointerDown(*o);
    world.PointerUp(*o);
  }
  /// Every deposit's mining switch on.
  void MineAll() { world.Find("DepositArea")->GetComponent<ManageActionBoxes>()->SetAllMining(); }
  /// A long smelting run of copper bars (the ore for it put in the bag).
  void Smelt() {
    PlayerStats::newInventario->addItem(DefinicoesItens::ores().at("M0").GetNome(), 1'000'000'000, "M0", "Minerio", 0);
    world.Find("Player")->Broadcast("Smithing", std::string("B0"));
  }
  /// Frames of 1/60 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.Frame(1.0 / 60);
  }
  /// How many deposits are mining.
  int Mining() {
    int n = 0;
    for (ManageActions* w : world.Find("DepositList")->GetComponentsInTree<ManageActions>()) n += w->doingAction;
    return n;
  }
};

}  // namespace bench
