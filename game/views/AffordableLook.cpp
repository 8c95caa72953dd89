/*
 * Recolours the listed buttons, at most once per 0.2 s while shown, from the player's points and
 * gold.
 */
#include "game/views/AffordableLook.h"

#include "engine/scene/World.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

void AffordableLook::OnUpdate() {
  // Only what is on screen, a few times a second.
  if (!Object().ShownInHierarchy()) return;
  const float now = GetWorld().GetClocks().FrameTime();
  if (now < next_) return;
  next_ = now + 0.2f;
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  // The cap grows by 100 with each reset: 2 resets give 300. The 64-bit product cannot overflow.
  const bool capped = static_cast<int64_t>(stats->GetPontos()) >= 100 * (static_cast<int64_t>(stats->resets) + 1);
  for (auto& ref : buttons) {
    engine::SceneObject* b = ref.Get();
    if (!b) continue;
    // One free point is enough whatever the gold; below the cap, gold is compared with the price
    // of a single point.
    const bool can = !capped && (stats->pontosGastar >= 1 ||
                                 stats->gold >= DefinicoesGerais::GoldForPointUp(stats->GetStatusBase(b->Tag())));
    if (auto* img = b->GetComponent<engine::Image>()) img->color = can ? normal : dimmed;
  }
}
