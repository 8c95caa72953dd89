/*
 * Loads a scene when a press that began on this control is also released over it.
 */
#include "game/services/SceneLoader.h"

#include "engine/scene/World.h"

std::string_view SceneLoader::TargetFor(std::string_view controlName) {
  // Tested first, so "MainExplore" gives "Dungeon"; the match is case-sensitive.
  if (controlName.find("Explore") != std::string_view::npos) return "Dungeon";
  if (controlName.find("Main") != std::string_view::npos) return "MainSceneAtualizacao";
  return {};
}

void SceneLoader::OnPointerUp(const engine::PointerEvent& ev) {
  const bool click = pressed_ && ev.over;
  // Cleared on a release outside too.
  pressed_ = false;
  if (!click) return;
  const std::string_view target = TargetFor(Object().Name());
  if (!target.empty()) GetWorld().LoadScene(target);
}
