// Driver command for the dungeon: `dungeon` prints the fight as one JSON line: the hero
// (position, health, facing), the monsters alive (position, health) and the tally.

#include <nlohmann/json.hpp>

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "game/dungeon/CombateStats.h"
#include "game/dungeon/ControleMob.h"
#include "game/dungeon/SpawnMobs.h"

namespace {

void dungeonCommand(engine::World& world, engine::Args& args, std::ostream& out) {
  args.End();
  engine::SceneObject* hero = world.Find("Player");
  if (world.SceneName() != "Dungeon" || !hero) throw engine::CommandError("not in the dungeon");
  nlohmann::ordered_json j;
  j["hero"] = {{"x", hero->Position().x},
               {"y", hero->Position().y},
               {"vida", CombateStats::GetVida()},
               {"direcao", CombateStats::GetDirecao()}};
  auto monsters = nlohmann::ordered_json::array();
  for (engine::SceneObject* root : world.Roots())
    for (ControleMob* m : root->GetComponentsInTree<ControleMob>())
      if (!m->Object().PendingDestroy())
        monsters.push_back({{"x", m->Object().Position().x}, {"y", m->Object().Position().y}, {"vida", m->vida}});
  j["monsters"] = monsters;
  j["killed"] = SpawnMobs::abatidos;
  out << j.dump() << '\n';
}

}  // namespace

void RegisterDungeonCommands() { engine::Driver::AddCommand("dungeon", dungeonCommand); }
