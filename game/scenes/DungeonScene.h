#pragma once
// The dungeon scene.

namespace engine {
class World;
class SceneObject;
}  // namespace engine

/// Registers "Dungeon".
void RegisterDungeonScenes(engine::World& world);

/// Builds the dungeon under root.
void BuildDungeonScene(engine::World& world, engine::SceneObject& root);
