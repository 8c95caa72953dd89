/*
 * Prices one more slot from the number owned, tints the buy button by what the player's gold
 * allows, and takes the gold on a purchase. The price is worked out once at the start and serves
 * the label, the tint and the payment alike. Placing the new slot is left to the addActionBoxes
 * callback.
 */
#include "game/mining/ManageActionBoxesBuy.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/mining/MiningFeed.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/sound/GameSounds.h"
#include "game/state/PlayerStats.h"

namespace {
constexpr engine::Color kAffordable{0.93f, 0.55f, 0.18f, 1};
constexpr engine::Color kUnaffordable{0.30f, 0.31f, 0.36f, 1};
}  // namespace

// One slot owned gives 10^2 = 100, two give 1000. Past 10^10 a float no longer holds the power
// exactly, so the price is then only close to it.
int64_t ManageActionBoxesBuy::PriceFor(int32_t slots) {
  return arith::TruncToInt64(std::pow(10.0f, static_cast<float>(slots + 1)));
}

void ManageActionBoxesBuy::OnCreate() {
  if (engine::Button* b = buyButton.Get()) b->OnRelease([this] { Buy(); });
}

void ManageActionBoxesBuy::RemapRefs(const engine::CloneMap& map) {
  mainParent.Remap(map);
  parent.Remap(map);
  costToBuyText.Remap(map);
  buyButton.Remap(map);
}

void ManageActionBoxesBuy::OnStart() {
  costToBuy = PriceFor(PlayerStats::stats->quantidadeDeActionSlots);
  if (engine::TextBase* t = costToBuyText.Get()) {
    auto [text, color] = DefinicoesGerais::FormatNumber(static_cast<uint64_t>(costToBuy));
    t->text = text;
    t->color = color;
  }
}

void ManageActionBoxesBuy::OnUpdate() {
  // The button looks pressable only while the player can pay.
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  const int8_t can = static_cast<int64_t>(stats->gold) >= costToBuy ? 1 : 0;
  // The tint is written only when the answer changes; affordable_ starts at -1, so the first pass
  // writes it either way.
  if (can == affordable_) return;
  affordable_ = can;
  if (engine::Button* b = buyButton.Get())
    if (auto* img = b->Object().GetComponent<engine::Image>()) img->color = can ? kAffordable : kUnaffordable;
}

void ManageActionBoxesBuy::Buy() {
  PlayerStats& stats = *PlayerStats::stats.Get();
  if (Object().PendingDestroy()) return;  // sold already; the next box has the next price
  if (static_cast<int64_t>(stats.gold) < costToBuy) return game_sounds::Play("refused");
  stats.RemoveGold(static_cast<uint64_t>(costToBuy));
  engine::SceneObject* box = parent.Get();
  if (box && addActionBoxes) addActionBoxes(*box, Object());
  mining_feed::PostMessage(19);  // "New deposit slot bought."
}
