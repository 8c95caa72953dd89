/*
 * Fits the bar to the shared health at each update.
 */
#include "game/dungeon/ControleVida.h"

#include "engine/scene/SceneObject.h"
#include "game/dungeon/CombateStats.h"

void ControleVida::OnUpdate() {
  const float x = CombateStats::GetVida();
  Object().localScale = {x, 1};
  Object().localPosition = {x - 1, 0.845f};
}
