/*
 * Places the layer afresh each frame from the followed object, so no drift accumulates.
 */
#include "game/dungeon/Parallax.h"

void Parallax::OnUpdate() {
  engine::SceneObject* followed = parentPosition.Get();
  if (!followed) return;
  const engine::Vec2 p = followed->Position();
  Object().SetPosition({posIncial.x + p.x * parallaxEffect, p.y + posIncial.y});
}
