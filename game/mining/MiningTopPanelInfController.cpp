#include "game/mining/MiningTopPanelInfController.h"

#include <cstdint>
#include <string>

#include "engine/scene/World.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

namespace {
// Truncated toward zero; experience is never negative, and a float past the 64-bit range
// reads as the largest value.
uint64_t whole(float x) {
  if (!(x > 0)) return 0;
  if (x >= 18446744073709551615.0f) return UINT64_MAX;
  return static_cast<uint64_t>(x);
}
}  // namespace

double MiningTopPanelInfController::NextUpdateDue() const {
  // What it shows moves only in a frame that changed the record (which runs anyway): a
  // window with nothing changing is not woken each second to find the same numbers.
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (stats && stats->gold == gold && stats->miningLvl == miningLvl && stats->GetMiningExp() == miningXp)
    return kNotDue;
  return lastTime;
}

void MiningTopPanelInfController::OnUpdate() {
  const float time = GetWorld().GetClocks().FrameTime();
  if (time <= lastTime) return;
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  if (stats->gold != gold) {
    gold = stats->gold;
    auto [text, color] = DefinicoesGerais::FormatNumber(gold);
    cor = color;
    if (engine::Text* label = goldText.Get()) {
      label->text = text;
      if (cor != goldColor) label->color = cor;
    }
    goldColor = cor;
  }
  if (miningLvl != stats->miningLvl) {
    miningLvl = stats->miningLvl;
    if (engine::Text* label = miningLvlText.Get()) label->text = std::to_string(miningLvl);
  }
  const float x = stats->GetMiningExp();
  if (x != miningXp) {
    miningXp = x;
    auto [text, color] = DefinicoesGerais::FormatNumber(whole(x));
    cor = color;
    if (engine::Text* label = miningXpText.Get()) {
      label->text = text;
      if (cor != expColor) label->color = cor;
    }
    expColor = cor;
  }
  lastTime = time + 1.0f;
}
