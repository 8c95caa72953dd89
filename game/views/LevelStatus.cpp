#include "game/views/LevelStatus.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"
#include "game/views/AttributeButtons.h"
#include "game/views/ControlInfField.h"
#include "game/views/StatusPanelControle.h"
#include "game/sound/GameSounds.h"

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

void LevelStatus::Press() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  FindTexts();
  const std::string& key = Object().Tag();
  const bool x10 = IsX10();
  std::string refused;
  bool any = false;
  const std::string bought = MessagesTranslator::instance ? MessagesTranslator::instance->GetMessage(21) : "";
  for (int i = 0; i < (x10 ? 10 : 1); ++i) {
    const std::string reply = stats->AddStatus(key, false);
    if (reply.rfind(bought, 0) != 0 || bought.empty())
      refused = reply;
    else
      any = true;
    if (reply.find("Falta") != std::string::npos) break;
  }
  // The feed says why a purchase was refused (short of gold, or the cap).
  if (!refused.empty()) ControlInfField::Post(refused);
  game_sounds::Play(any ? "attribute" : "refused");
  const int32_t level = stats->GetStatusBase(key);
  if (engine::Text* t = thisText.Get()) DefinicoesGerais::UpdateGoldForLevelUp(*t, level, x10);
  if (engine::Text* t = otherText.Get()) DefinicoesGerais::UpdateGoldForLevelUp(*t, level, !x10);
  if (StatusPanelControle* panel = StatusPanelControle::statusPanelControle.Get()) {
    panel->EscreverStats();
    panel->CheckResets();
  }
}
