/*
 * Resizes the bar when a health message arrives. At 0.4 the centre moves to -0.6, so a two-unit
 * bar keeps its left end at -1.
 */
#include "game/dungeon/ControleVidaMob.h"

#include <any>

#include "engine/scene/SceneObject.h"
#include "game/rules/Messages.h"

void ControleVidaMob::OnCreate() {
  engine::Listen(*this, msg::SetHealthBar, [this](const float* x) {
    if (x) SetHealthBar(*x);
  });
}

void ControleVidaMob::SetHealthBar(float x) {
  Object().localScale = {x, 1};
  Object().localPosition = {x - 1, 0.845f};
}
