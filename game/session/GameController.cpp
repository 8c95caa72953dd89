#include "game/session/GameController.h"

#include "engine/platform/Language.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/l10n/UiTranslator.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"

const char* GameController::DeviceLanguage() {
  return engine::GetSystemLanguage() == engine::SystemLanguage::Portuguese ? "pt_br" : "en";
}

void GameController::OnCreate() {
  if (PlayerStats* stats = PlayerStats::stats.Get()) stats->SetLanguage(DeviceLanguage());
}

void GameController::OnUpdate() {
  const Player* player = Player::instance.Get();
  const bool started = player && player->gameStarted;
  if (started && !wasStarted_) {
    // The screens have started on the restored record by now (they start on the frame
    // after the restore): give them the stored language.
    if (PlayerStats* stats = PlayerStats::stats.Get()) {
      if (UiTranslator* labels = UiTranslator::translator.Get()) labels->SetLanguage(stats->language);
      LanguageSwitch::FollowLanguage(*stats);
    }
  }
  wasStarted_ = started;
}
