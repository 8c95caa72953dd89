/*
 * Copies levels and experience from the player's record into labels and fill bars. Refresh does
 * the writing and remembers the values it showed; NextUpdateDue compares them with the record to
 * decide whether another update is needed. OnUpdate holds refreshes to one a second.
 */
#include "game/views/HeaderSkillBars.h"

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

namespace {
uint64_t whole(float x) {
  // Written as a negation so that NaN also gives 0.
  if (!(x > 0)) return 0;
  // Converting a float beyond the 64-bit range is undefined, so such values are capped first.
  if (x >= 18446744073709551615.0f) return UINT64_MAX;
  return static_cast<uint64_t>(x);
}

void number(engine::Text* label, uint64_t value, const char* prefix = "") {
  if (!label) return;
  auto [text, color] = DefinicoesGerais::FormatNumber(value);
  label->text = prefix + text;
  label->color = color;
}
}  // namespace

float HeaderSkillBars::Progress(float exp, int32_t level) {
  const float need = DefinicoesGerais::ExpToLvl(level);
  // A level that needs nothing shows a full bar, which also avoids dividing by zero. Otherwise 50
  // of 200 gives 0.25.
  if (!(need > 0)) return 1;
  return std::clamp(exp / need, 0.0f, 1.0f);
}

void HeaderSkillBars::OnUpdate() {
  if (GetWorld().GetClocks().FrameTime() <= next_) return;
  Refresh();
}

double HeaderSkillBars::NextUpdateDue() const {
  // The record changes only in a frame of its own, which runs anyway: a window with
  // nothing changing is not woken each second to show the same bars.
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (stats && stats->miningLvl == miningLvl_ && stats->smithingLvl == smithingLvl_ &&
      stats->GetMiningExp() == miningExp_ && stats->GetSmithingExp() == smithingExp_)
    return kNotDue;
  return next_;
}

void HeaderSkillBars::Refresh() {
  // Set before the record is checked, so a missing record is tried again after a second, not every
  // frame.
  next_ = GetWorld().GetClocks().FrameTime() + 1.0f;
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  miningLvl_ = stats->miningLvl;
  smithingLvl_ = stats->smithingLvl;
  miningExp_ = stats->GetMiningExp();
  smithingExp_ = stats->GetSmithingExp();
  if (engine::Text* t = smithingLvlText.Get()) t->text = std::to_string(stats->smithingLvl);
  number(smithingXpText.Get(), whole(stats->GetSmithingExp()));
  number(miningNeedText.Get(), whole(DefinicoesGerais::ExpToLvl(stats->miningLvl)), "/");
  number(smithingNeedText.Get(), whole(DefinicoesGerais::ExpToLvl(stats->smithingLvl)), "/");
  if (engine::Image* bar = miningBar.Get()) bar->fillAmount = Progress(stats->GetMiningExp(), stats->miningLvl);
  if (engine::Image* bar = smithingBar.Get()) bar->fillAmount = Progress(stats->GetSmithingExp(), stats->smithingLvl);
}

void HeaderSkillBars::RemapRefs(const engine::CloneMap& map) {
  smithingLvlText.Remap(map);
  smithingXpText.Remap(map);
  miningNeedText.Remap(map);
  smithingNeedText.Remap(map);
  miningBar.Remap(map);
  smithingBar.Remap(map);
}
