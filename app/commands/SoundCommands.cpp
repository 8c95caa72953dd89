// Driver command of the sound: `sounds` prints the names of the sounds started since the
// last call (effects and music, in order) as a JSON list, ["click","research","mine-tick"].
// Headless runs play nothing but record the same.

#include <nlohmann/json.hpp>

#include <ostream>

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"

void RegisterSoundCommands() {
  engine::Driver::AddCommand("sounds", [](engine::World& world, engine::Args& args, std::ostream& out) {
    args.End();
    out << nlohmann::json(world.GetAudio().TakeStarted()).dump() << '\n';
  });
}
