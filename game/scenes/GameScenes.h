#pragma once
// The game's scenes, registered with the world by name.

namespace engine {
class World;
class SceneObject;
}  // namespace engine

/// Checks the game's data files (throws DataFileError naming the file and the fault) and
/// registers "MainScene", "MainSceneAtualizacao" (the same scene, which starts by itself:
/// the way back from the dungeon) and the dungeon.
void RegisterGameScenes(engine::World& world);

/// Builds the game scene under root.
void BuildMainScene(engine::World& world, engine::SceneObject& root);
