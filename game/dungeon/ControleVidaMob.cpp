#include "game/dungeon/ControleVidaMob.h"

#include <any>

#include "engine/scene/SceneObject.h"

void ControleVidaMob::OnCreate() {
  Listen("SetHealthBar", [this](const std::any& arg) {
    if (const auto* x = std::any_cast<float>(&arg)) SetHealthBar(*x);
  });
}

void ControleVidaMob::SetHealthBar(float x) {
  Object().localScale = {x, 1};
  Object().localPosition = {x - 1, 0.845f};
}
