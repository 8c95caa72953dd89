// The session's ties to stored state and to the application's life: saving, the
// application events, the reset and the deletion of the stored game.

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/session/Player.h"
#include "game/session/WelcomeBack.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveLoad.h"
#include "game/views/ActionCaption.h"
#include "game/views/AddBtnToggle.h"
#include "game/views/StatusPanelControle.h"

void Player::SaveFunc() {
  // Until the stored game has been restored, the record holds start values only: writing
  // them would replace the player's game.
  if (!CanSave()) {
    engine::log::Debug("Salvando: nothing to save before the game has started");
    return;
  }
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  engine::log::Debug("Salvando");
  PlayerStats::newInventario->Save();
  // The frames may have slept since the last count: the seconds are read from the clocks.
  if (gameStarted && !lostFocus) tempoTotalSessao = RealSeconds() - voltaDaSessao;
  stats->AddTempoOnline(tempoTotalSessao);
  // The seconds just added are counted; the session count goes on from zero.
  voltaDaSessao = RealSeconds();
  tempoTotalSessao = 0;
  stats->tempoTotalSessao = 0;
  stats->SetWhenGotOffline(GetWorld().GetClocks().UtcNow());
  SaveLoad::Save();
}

void Player::OnPause() {
  engine::log::Debug("Aplication Paused");
  SaveFunc();
  lostFocus = true;
}

void Player::OnResume() {
  voltaDaSessao = RealSeconds();
  lostFocus = false;
}

void Player::OnFocusLost() {
  const engine::UtcTime now = GetWorld().GetClocks().UtcNow();
  focusSince = now;
  focusLostFrame_ = GetWorld().GetClocks().FrameTimeExact();
  if (PlayerStats* stats = PlayerStats::stats.Get()) stats->SetWhenGotOffline(now);
}

void Player::OnFocusGained() {
  PlayerStats* stats = PlayerStats::stats.Get();
  // Before the start the record is not restored yet: the start settles the time away.
  if (!stats || !gameStarted) return;
  // A desktop window behind another keeps running frames: that time was played live and
  // is not credited again. Only the time no frame simulated (a suspended machine, a
  // phone in the background) counts as time away.
  const double played = std::max(0.0, GetWorld().GetClocks().FrameTimeExact() - focusLostFrame_);
  const engine::UtcTime left =
      focusSince + std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(played));
  const int32_t away = DefinicoesGerais::TimeOffline(left);
  if (away < 10) return;
  stats->SetWhenGotOffline(left);  // the settlement counts its time from here
  WelcomeBack::Before();
  const bool crafting = !stats->oQueEstavaMinerando.empty();
  const std::string summary = DefinicoesGerais::AtividadeOffline();
  // The settlement consumes the stored action, but the action goes on running: the next
  // save must store it, or a later absence would credit nothing.
  if (smithing || forging || refining) stats->oQueEstavaMinerando = currentAction;
  std::string opening;
  if (MessagesTranslator* m = MessagesTranslator::instance.Get()) opening = m->GetMessage(11);
  engine::log::Debug(opening + std::to_string(away) + "s - " + summary);
  if (crafting) PostOfflineResult(summary);  // "nothing was being crafted" credits nothing
  WelcomeBack::After(away, false);
}

void Player::OnDestroy() {
  SaveFunc();
  if (instance.Get() == this) instance = {};
}

void Player::ResetPress() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  stats->ResetPlayer();
  if (engine::SceneObject* b = resetBtn.Get()) b->SetShown(false);
  if (engine::TextBase* t = pontosAGastarText.Get()) t->Object().SetShown(true);
  if (engine::TextBase* t = pontosAGastar.Get()) t->Object().SetShown(true);
  ClearCurrentAction();
  stats->oQueEstavaMinerando = "";
  if (StatusPanelControle* panel = StatusPanelControle::statusPanelControle.Get()) panel->EscreverStats();
  if (AddBtnToggle* buttons = AddBtnToggle::instance.Get(); buttons && buttons->IsStarted()) buttons->ResetValues();
}

void Player::DeleteSave() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  GetWorld().Store().DeleteAll();
  stats->DeleteStats();
  stats->Load();
  // A fresh game, as on a fresh install: nothing of the deleted one stays in memory to be
  // written back, and the start control restores the (now empty) store again.
  stats->StartValues();
  PlayerStats::newInventario = std::make_unique<NewInventario>();
  ResetSession();
  if (engine::SceneObject* panel = startPanel.Get()) panel->SetShown(true);
  engine::log::Debug("save deleted");
}

void Player::ResetSession() {
  smithing = forging = refining = false;
  currentAction = "";
  iCode = "";
  iMelhoria = -1;
  baseTimeAction = 0.1f;
  nextAction = timeFromLastAction = porcentagemAcao = 0;
  tempoTotalSessao = 0;
  voltaDaSessao = RealSeconds();
  lostFocus = false;
  focusSince = GetWorld().GetClocks().UtcNow();
  focusLostFrame_ = GetWorld().GetClocks().FrameTimeExact();
  actionPanel = true;
  autoSell = true;
  gameStarted = startClicked = false;
  countLoad = 0;
  dot = "";
  resumed = ResumeResult::Nothing;
  // As before the first start: the game's parts wait for the start control again.
  for (auto& o : activateOnStart)
    if (engine::SceneObject* part = o.Get()) part->SetActive(false);
  if (engine::Image* bar = progressBar.Get()) bar->fillAmount = 0;
  if (engine::TextBase* label = progressBarPorcentagem.Get()) label->text = "0%";
  if (engine::TextBase* label = loading.Get()) label->text = "";
  ActionCaption::Cleared();  // the action bar says again that nothing is being made
}

void Player::SetGold(int32_t x) {
  PlayerStats* stats = PlayerStats::stats.Get();
  const uint64_t amount = static_cast<uint64_t>(static_cast<int64_t>(x) * 10000);
  stats->gold += amount;
  if (x != 0) stats->totalGold += amount;
  stats->resets = arith::Add32(stats->resets, 100);
}

void Player::SetMiningLvl(int32_t x) { PlayerStats::stats->miningLvl = x; }
void Player::SetSmithingLvl(int32_t x) { PlayerStats::stats->smithingLvl = x; }
