/*
 * Writes quantidadeIlhasMax into a label once, in OnStart; a label already set is kept, otherwise
 * one is looked up by name.
 */
#include "game/map/StatsManager.h"

#include <string>

#include "engine/scene/World.h"
#include "game/state/PlayerStats.h"

void StatsManager::OnStart() {
  if (!qtdIlhasMax)
    if (engine::SceneObject* o = GetWorld().Find("QtdIlhasMax")) qtdIlhasMax = o->GetComponent<engine::TextBase>();
  engine::TextBase* label = qtdIlhasMax.Get();
  PlayerStats* stats = PlayerStats::stats.Get();
  if (label && stats) label->text = std::to_string(stats->quantidadeIlhasMax);
}
