/*
 * Carries a language change to the screens and to names held in state. Both Follow functions end
 * with Announce, so listeners hear of the change after the labels or the inventory have been
 * handled.
 */
#include "game/l10n/LanguageSwitch.h"

#include "engine/scene/World.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/Messages.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace LanguageSwitch {

void Announce(PlayerStats& stats) {
  engine::World* world = stats.Object().GetWorld();
  if (!world) return;
  for (engine::SceneObject* top : world->Roots()) engine::Broadcast(*top, msg::LanguageChanged, stats.language);
}

void FollowSwitch(PlayerStats& stats, const std::string& code) {
  engine::World* world = stats.Object().GetWorld();
  if (engine::SceneObject* skills = world ? world->Find("SkillsPanels") : nullptr) skills->SetShown(false);
  if (UiTranslator* labels = UiTranslator::translator.Get()) labels->SetLanguage(code);
  // The message carries stats.language, not code, so the record must already hold the new
  // language.
  Announce(stats);
}

void FollowLanguage(PlayerStats& stats) {
  if (PlayerStats::newInventario) RenameHeldItems(*PlayerStats::newInventario, stats);
  Announce(stats);
}

}  // namespace LanguageSwitch
