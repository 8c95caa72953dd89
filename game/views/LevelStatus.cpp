#include "game/views/LevelStatus.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/ui/Button.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/sound/GameSounds.h"
#include "game/state/PlayerStats.h"
#include "game/views/AttributeButtons.h"
#include "game/views/ControlInfField.h"
#include "game/views/StatusPanelControle.h"

std::string LevelStatus::TwinName(const std::string& name) {
  if (name.find("X10") != std::string::npos) return name.substr(0, name.find('X'));
  return name + "X10";
}

bool LevelStatus::IsX10() const { return Object().Name().find("X10") != std::string::npos; }

void LevelStatus::OnCreate() {
  FindTexts();
  if (auto* button = Object().GetComponent<engine::Button>()) button->OnRelease([this] { Press(); });
}

void LevelStatus::FindTexts() {
  if (!thisText) thisText = attribute_buttons::LabelIn(Object());
  // The twin may enter the scene after this button (buttons made one by one): looked up again when needed.
  if (!otherText)
    if (engine::SceneObject* twin = attribute_buttons::FindNear(Object(), TwinName(Object().Name())))
      otherText = attribute_buttons::LabelIn(*twin);
}

std::string LevelStatus::ShortOfTen(const PlayerStats& stats, const std::string& key, int left) {
  // The points not bought: as many as the cap still allows, at the prices from the level
  // reached, against the gold held.
  const int64_t room = 100 * (static_cast<int64_t>(stats.GetResets()) + 1) - stats.GetPontos();
  const int32_t n = static_cast<int32_t>(std::clamp<int64_t>(room, 1, left));
  const int32_t base = stats.GetStatusBase(key);
  uint64_t price = 0;
  for (int32_t i = 0; i < n; ++i) {
    const uint64_t step = DefinicoesGerais::GoldForPointUp(arith::Add32(base, i));
    price = step > std::numeric_limits<uint64_t>::max() - price ? std::numeric_limits<uint64_t>::max() : price + step;
  }
  const uint64_t missing = price > stats.gold ? price - stats.gold : 0;
  MessagesTranslator* m = MessagesTranslator::instance.Get();
  if (!m) return "";
  return m->GetMessage(22) + DefinicoesGerais::FormatNumber(missing).first + m->GetMessage(23) +
         std::to_string(static_cast<int64_t>(base) + n);
}

void LevelStatus::Press() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  FindTexts();
  const std::string& key = Object().Tag();
  const bool x10 = IsX10();
  const int tries = x10 ? 10 : 1;
  std::string refused;
  int bought = 0;
  // The run ends at the first purchase short of gold (a refused one changes nothing, so
  // buying on would buy nothing more).
  for (int i = 0; i < tries; ++i) {
    const PlayerStats::CompraResult r = stats->Comprar(key);
    if (r.outcome == PlayerStats::Compra::Bought) {
      ++bought;
      continue;
    }
    refused = r.reply;
    if (r.outcome == PlayerStats::Compra::ShortOfGold) {
      if (x10) refused = ShortOfTen(*stats, key, tries - bought);
      break;
    }
  }
  // The feed says why a purchase was refused (short of gold, or the cap).
  if (!refused.empty()) ControlInfField::Post(refused);
  game_sounds::Play(bought > 0 ? "attribute" : "refused");
  const int32_t level = stats->GetStatusBase(key);
  if (engine::Text* t = thisText.Get()) DefinicoesGerais::UpdateGoldForLevelUp(*t, level, x10);
  if (engine::Text* t = otherText.Get()) DefinicoesGerais::UpdateGoldForLevelUp(*t, level, !x10);
  if (StatusPanelControle* panel = StatusPanelControle::statusPanelControle.Get()) {
    panel->EscreverStats();
    panel->CheckResets();
  }
}
