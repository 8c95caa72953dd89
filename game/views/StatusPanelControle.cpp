/*
 * Writes the player's record from PlayerStats into the status panel's labels. EscreverStats
 * rewrites everything and runs on start and on show, each time followed by CheckResets; updates of
 * a visible panel go through WriteRunning, which covers just gold, experience and time played.
 * Code that changes levels, attributes, points or resets while the panel is open therefore has to
 * call EscreverStats itself. Without a PlayerStats the methods return early and leave the labels
 * as they were.
 */
#include "game/views/StatusPanelControle.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

engine::Ref<StatusPanelControle> StatusPanelControle::statusPanelControle;

namespace {

void write(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

// Experience as the panel shows it: converted to float, then truncated.
uint64_t whole(float x) {
  // Written as a negation so that NaN ends here too, along with zero and negative values.
  if (!(x > 0)) return 0;
  // As a float the literal rounds to 2^64, the first value a uint64_t cannot hold. Casting that or
  // more would be undefined, so it is capped.
  if (x >= 18446744073709551615.0f) return UINT64_MAX;
  return static_cast<uint64_t>(x);
}

void expLine(engine::Text* label, int64_t exp, int32_t level) {
  if (!label) return;
  // A float keeps 24 significant bits, so large experience is shown rounded: 16777217 becomes
  // 16777216.
  const auto current = DefinicoesGerais::FormatNumber(whole(static_cast<float>(exp)));
  const auto needed = DefinicoesGerais::FormatNumber(whole(DefinicoesGerais::ExpToLvl(level)));
  label->color = needed.second;
  label->text = current.first + "/" + needed.first;
}

}  // namespace

void StatusPanelControle::OnCreate() {
  if (!statusPanelControle) statusPanelControle = this;
}

void StatusPanelControle::OnDestroy() {
  // A panel that was never registered must not clear the slot of the one that is.
  if (statusPanelControle.Get() == this) statusPanelControle = {};
}

void StatusPanelControle::OnStart() {
  // Starts after the record was restored: the level texts the price labels read are right.
  EscreverStats();
  CheckResets();
}

void StatusPanelControle::OnShow() {
  EscreverStats();
  CheckResets();
}

void StatusPanelControle::OnUpdate() {
  // Nobody sees a hidden panel: it is rewritten whole when it is shown again.
  if (Object().ShownInHierarchy()) WriteRunning();
}

void StatusPanelControle::WriteRunning() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  if (engine::Text* t = goldText.Get()) DefinicoesGerais::FormatNumberText(*t, stats->gold);
  EscreverSkillStats();
  const int64_t played = static_cast<int64_t>(stats->tempoTotalSessao) + stats->tempoOnline;
  // The sum is made in 64 bits and clamped before it is narrowed: 3000000000 seconds are shown as
  // 2147483647 instead of wrapping to a negative time.
  const auto seconds = static_cast<int32_t>(
      std::clamp<int64_t>(played, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  write(timeOnLine.Get(), DefinicoesGerais::FormatTime(seconds));
}

void StatusPanelControle::EscreverSkillStats() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  expLine(expText.Get(), stats->miningExp, stats->miningLvl);
  expLine(smithingExpText.Get(), stats->smithingExp, stats->smithingLvl);
}

void StatusPanelControle::EscreverStats() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  if (engine::Text* t = goldText.Get()) DefinicoesGerais::FormatNumberText(*t, stats->gold);
  write(levelText.Get(), std::to_string(stats->miningLvl));
  write(smithingLevelText.Get(), std::to_string(stats->smithingLvl));
  EscreverSkillStats();
  write(pontosText.Get(), std::to_string(stats->GetPontos()));
  write(pontosAGastar.Get(), std::to_string(stats->pontosGastar));
  write(resetText.Get(), std::to_string(stats->resets));
  // Each row ties an attribute key to the labels of its two values: GetStatusBase goes to the
  // plain label, GetStatus to the one with Reset in its name. The labels are held by reference, so
  // the rows use the panel's own members. A new attribute needs a row here and its two labels in
  // RemapRefs.
  const struct {
    const char* key;
    Label& base;
    Label& effective;
  } attributes[] = {
      {"forca", forcaText, forcaResetText},
      {"destreza", destrezaText, destrezaResetText},
      {"ganancia", gananciaText, gananciaResetText},
      {"sorte", sorteText, sorteResetText},
      {"descoberta", descobertaText, descobertaResetText},
      {"offlineTime", offlineTime, offlineTimeReset},
      {"offlineEfficiency", offlineEfficiency, offlineEfficiencyReset},
  };
  for (const auto& a : attributes) {
    write(a.base.Get(), std::to_string(stats->GetStatusBase(a.key)));
    write(a.effective.Get(), std::to_string(stats->GetStatus(a.key)));
  }
  WriteRunning();
}

void StatusPanelControle::CheckResets() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  // The threshold grows by 100 with each reset: 100 points at 0 resets, 300 at 2. Widening both
  // sides first keeps the sum and the product in 64 bits.
  if (static_cast<int64_t>(stats->GetPontos()) >= 100 * (static_cast<int64_t>(stats->resets) + 1))
    if (engine::SceneObject* b = resetBtn.Get()) b->SetShown(true);
  if (stats->pontosGastar == 0) {
    if (engine::Text* t = pontosAGastar.Get()) t->Object().SetShown(false);
    if (engine::Text* t = pontosAGastarText.Get()) t->Object().SetShown(false);
  }
}

void StatusPanelControle::RemapRefs(const engine::CloneMap& map) {
  for (Label* l : {&goldText,          &levelText,           &expText,           &smithingLevelText,
                   &smithingExpText,   &pontosText,          &forcaText,         &destrezaText,
                   &gananciaText,      &sorteText,           &descobertaText,    &offlineTime,
                   &offlineEfficiency, &forcaResetText,      &destrezaResetText, &gananciaResetText,
                   &sorteResetText,    &descobertaResetText, &offlineTimeReset,  &offlineEfficiencyReset,
                   &pontosAGastar,     &pontosAGastarText,   &resetText,         &timeOnLine})
    l->Remap(map);
  resetBtn.Remap(map);
}
