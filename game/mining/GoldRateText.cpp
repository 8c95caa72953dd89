/*
 * Sums the gold rates of the running, selling workers and writes the result to a label. The sum is
 * made again only when the slot manager's version of its workers has moved.
 */
#include "game/mining/GoldRateText.h"

#include <vector>

#include "engine/scene/World.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "game/rules/DefinicoesGerais.h"

int64_t GoldRateText::Rate() const {
  const ManageActionBoxes* m = slots.Get();
  if (!m) return 0;
  // Saturates at INT64_MAX: each rate is compared with the room left before it is added, so the
  // sum cannot overflow.
  int64_t sum = 0;
  for (const ManageActions* w : m->Workers())
    if (w->doingAction && w->autoSell && w->gps > 0) sum = w->gps > INT64_MAX - sum ? INT64_MAX : sum + w->gps;
  return sum;
}

void GoldRateText::OnUpdate() {
  const ManageActionBoxes* m = slots.Get();
  const uint64_t version = m ? m->WorkersVersion() : 0;
  // summed_ lets the first call through, even at version 0.
  if (summed_ && version == summedAt_) return;
  summed_ = true;
  summedAt_ = version;
  engine::TextBase* t = text.Get();
  if (!t) return;
  const int64_t rate = Rate();
  std::string shown = rate > 0 ? "+" + DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(rate)) + "/s" : "";
  if (t->text != shown) t->text = std::move(shown);
}
