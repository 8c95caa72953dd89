/*
 * Pairs each label with its total from the player's record, then formats them in one loop; without
 * a record the labels keep their text.
 */
#include "game/views/EscreverEstatisticas.h"

#include "engine/scene/SceneObject.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

void EscreverEstatisticas::Escrever() {
  PlayerStats* s = PlayerStats::stats.Get();
  if (!s) return;
  // Rows refer to the labels themselves, and one that is not set is skipped.
  const struct {
    Label& label;
    uint64_t total;
  } rows[] = {
      {totalGold, s->totalGold},
      {totalMinerios, s->totalMineriosMinerados},
      {totalBarras, s->totalBarrasForjadas},
      {totalEquip, s->totalEquipamentosForjados},
      {totalRefinar, s->totalEquipamentosRefinados},
      {totalMinig, s->totalMiningLvl},
      {totalSmithing, s->totalSmithingLvl},
  };
  for (const auto& r : rows)
    if (engine::Text* t = r.label.Get()) DefinicoesGerais::FormatNumberText(*t, r.total);
}
