/*
 * The message is broadcast before the scene load, so it goes to the player of the current scene;
 * when no player is found, the scene loads all the same.
 */
#include "game/services/DeleteSave.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/rules/Messages.h"

void DeleteSave::OnStart() { player = GetWorld().Find("Player"); }

void DeleteSave::Delete() {
  engine::World& world = GetWorld();
  if (!player) player = world.Find("Player");
  if (engine::SceneObject* p = player.Get())
    engine::Broadcast(*p, msg::DeleteSave);
  else
    engine::log::Warning("delete save: no \"Player\" in this scene");
  world.LoadScene("MainScene");
}
