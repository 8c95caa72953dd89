#include "game/sound/GameSounds.h"

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"

namespace game_sounds {

void Define(engine::World& world) {
  engine::Audio& audio = world.GetAudio();
  using engine::SoundKind;
  struct Effect {
    const char* name;
    double minGap;  // seconds: starts closer together merge into one
  };
  // Ten deposits tick in the same second: heard as one soft tick. Gold of an auto-sold
  // deposit comes every second too: a coin now and then says it well enough.
  static const Effect effects[] = {
      {"click", 0.03},         {"tab", 0.03},           {"research", 0.1},    {"mine-tick", 0.45},
      {"coin", 2.0},           {"smelt", 0.2},          {"forge", 0.2},       {"refine", 0.2},
      {"level-mining", 0.5},   {"level-smithing", 0.5}, {"attribute", 0.05},  {"refused", 0.15},
      {"welcome-back", 1.0},   {"lock-open", 0.1},      {"island-sink", 0.3}, {"sword", 0.05},
      {"special", 0.1},        {"shield-block", 0.08},  {"hero-hit", 0.15},   {"monster-hit", 0.05},
      {"monster-death", 0.05}, {"bone-throw", 0.08},
  };
  for (const Effect& e : effects) audio.Define(e.name, SoundKind::Effect, e.minGap);
  audio.Define(kMainMusic, SoundKind::Music);
  audio.Define(kDungeonMusic, SoundKind::Music);
  audio.Load(engine::AssetsDir() / "Sounds");
}

void Play(std::string_view name) {
  if (engine::World* world = engine::World::Current()) world->GetAudio().Play(name);
}

}  // namespace game_sounds
