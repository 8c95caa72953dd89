#include "game/dungeon/FollowPlayer.h"

#include "engine/scene/World.h"

void FollowPlayer::OnStart() {
  if (!player) player = GetWorld().Find("Player");
  OnUpdate();
}

void FollowPlayer::OnUpdate() {
  if (engine::SceneObject* p = player.Get()) Object().SetPosition(p->Position() + offset);
}
