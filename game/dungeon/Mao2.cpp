/*
 * Times the raised hand and keeps it on the hero's side. OnShow stamps the time and side; OnUpdate
 * hides the hand after maxTimeEnabled and follows a turn.
 */
#include "game/dungeon/Mao2.h"

#include "engine/scene/World.h"
#include "game/dungeon/CombateStats.h"

void Mao2::OnShow() {
  timeSinceEnabled = GetWorld().GetClocks().FrameTime();
  direcaoPlayer = CombateStats::GetDirecao();
  Object().localPosition = {offset.x * direcaoPlayer, 0};
}

void Mao2::OnStart() {
  // A hand visible from the start needs its stamp as well, or its time would count from 0.
  if (Object().ShownInHierarchy()) OnShow();
}

void Mao2::OnUpdate() {
  engine::SceneObject& self = Object();
  if (!self.Shown()) return;  // only the raised hand counts its time
  if (GetWorld().GetClocks().FrameTime() - timeSinceEnabled > maxTimeEnabled) {
    self.SetShown(false);
    return;
  }
  const float direcao = CombateStats::GetDirecao();
  if (direcao != direcaoPlayer) {
    direcaoPlayer = direcao;
    self.localPosition = {offset.x * direcao, 0};
  }
}
