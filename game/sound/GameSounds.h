#pragma once
// The game's sounds by name (the files in assets/Sounds/ without their extension), and
// starting one from anywhere in the game.

#include <string_view>

namespace engine {
class World;
}

namespace game_sounds {

/// The main scene's and the dungeon's music loops.
inline constexpr const char* kMainMusic = "music-main";
inline constexpr const char* kDungeonMusic = "music-dungeon";

/// Names every sound of the game in world's audio and loads assets/Sounds/ into it.
void Define(engine::World& world);
/// Starts effect name in the current world, if there is one.
void Play(std::string_view name);

}  // namespace game_sounds
