/*
 * Places the object at the player's position plus offset, from OnStart on.
 */
#include "game/dungeon/FollowPlayer.h"

void FollowPlayer::OnStart() { OnUpdate(); }

void FollowPlayer::OnUpdate() {
  if (engine::SceneObject* p = player.Get()) Object().SetPosition(p->Position() + offset);
}
