#pragma once
// The dungeon scene and the way back into the game.

namespace engine {
class World;
class SceneObject;
}  // namespace engine

/// Registers "Dungeon", and "MainSceneAtualizacao" as the game scene that starts by itself
/// (the way back from the dungeon). Call after the game scene is registered.
void RegisterDungeonScenes(engine::World& world);

/// Builds the dungeon under root.
void BuildDungeonScene(engine::World& world, engine::SceneObject& root);
