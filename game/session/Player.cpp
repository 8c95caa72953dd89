#include "game/session/Player.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/Messages.h"
#include "game/session/ResumeWork.h"
#include "game/session/WelcomeBack.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/ActionCaption.h"
#include "game/views/AddBtnToggle.h"
#include "game/views/ControlInfField.h"
#include "game/views/FloatingGains.h"
#include "game/views/StatusPanelControle.h"

engine::Ref<Player> Player::instance;

namespace {

// The running game's part of a language switch: what runs stops, then the screens follow.
void followSwitch(PlayerStats& stats, const std::string& code) {
  // The action bar says nothing runs now (the session tells it).
  if (Player* player = Player::instance.Get()) player->ClearCurrentAction();
  LanguageSwitch::FollowSwitch(stats, code);
}

}  // namespace

void Player::OnCreate() {
  if (instance.Get() && instance.Get() != this) {
    GetWorld().Destroy(Object());
    return;
  }
  PlayerStats::followSwitch = followSwitch;
  instance = this;
  focusSince = GetWorld().GetClocks().UtcNow();
  focusLostFrame_ = GetWorld().GetClocks().FrameTimeExact();
  // Each game scene counts its own session, so no second reaches tempoOnline twice.
  voltaDaSessao = RealSeconds();
  engine::Listen(*this, msg::DeleteSave, [this] { DeleteSave(); });
  engine::Listen(*this, msg::SaveMoment, [this] { SaveFunc(); });
  // What the crafting screens do, reachable by name too (scripts, testers): store the
  // item's code as the action in progress, then start it.
  engine::Listen(*this, msg::Smithing,
                 [this](const std::string* code) { StartByName(code, DefinicoesItens::barras(), &Player::Smithing); });
  engine::Listen(*this, msg::ForgingEquipamento, [this](const std::string* code) {
    StartByName(code, DefinicoesItens::equipamentos(), &Player::ForgingEquipamento);
  });
}

void Player::StartByName(const std::string* code, const DefinicoesItens::Mapa& catalogue, void (Player::*start)()) {
  if (!code || !catalogue.contains(*code)) {
    engine::log::Warning("no such item to make: " + (code ? *code : std::string("(none)")));
    return;
  }
  PlayerStats::stats->oQueEstavaMinerando = *code;
  (this->*start)();
}

void Player::OnStart() { GetWorld().SetKeepScreenOn(true); }

void Player::RemapRefs(const engine::CloneMap& map) {
  resetBtn.Remap(map);
  pontosAGastarText.Remap(map);
  pontosAGastar.Remap(map);
  progressBarPorcentagem.Remap(map);
  progressBar.Remap(map);
  loading.Remap(map);
  startPanel.Remap(map);
  actionBar.Remap(map);
  for (auto& o : activateOnStart) o.Remap(map);
}

float Player::Now() const { return GetWorld().GetClocks().FrameTime(); }

int32_t Player::RealSeconds() const { return static_cast<int32_t>(std::trunc(GetWorld().GetClocks().RealTime())); }

void Player::StartGame() {
  if (gameStarted) return;
  startClicked = true;
  engine::log::Debug("Start Game: " + Object().Name());
  LoadOffline();
  // The deposits restore and settle their own records, from the restored progress.
  for (engine::SceneObject* top : GetWorld().Roots()) engine::Broadcast(*top, msg::StartRuning);
  WelcomeBack::After(PlayerStats::stats->tempoTotalOffline, true);
}

void Player::LoadOffline() {
  PlayerStats& stats = *PlayerStats::stats.Get();
  // The switch takes the stored value; a game stored without one keeps the switch's, so
  // that the switch and the offline selling agree either way.
  stats.autoSell = autoSell;
  // A fresh game (or a stored record without the moment it was left) has no moment of
  // leaving: nothing of time away to tell about.
  const bool stored =
      GetWorld().Store().GetString("jsonStats", "").find("\"whenGotOfflineString\"") != std::string::npos;
  stats.Load();
  autoSell = stats.autoSell;
  const std::string left = stats.oQueEstavaMinerando;
  WelcomeBack::Before();  // the restored game, before the time away is settled
  DefinicoesGerais::LoadOfflineActivity();
  // The settlement credited every second up to now: a focus lost before the start counts
  // its time away from here, not again from the moment it was lost.
  focusSince = GetWorld().GetClocks().UtcNow();
  focusLostFrame_ = GetWorld().GetClocks().FrameTimeExact();
  const WorkStarts starts{[this] { Smithing(); }, [this] { ForgingEquipamento(); },
                          [this](const std::string& code, int32_t grade) { RefiningEquipamento(code, grade); }};
  resumed = ResumeWork(starts, left);
  if (engine::SceneObject* panel = startPanel.Get()) panel->SetShown(false);
  gameStarted = true;
  for (auto& o : activateOnStart)
    if (engine::SceneObject* part = o.Get()) part->SetActive(true);
  // Only time really credited is told: an action was stored and time went by.
  if (stored && !left.empty() && stats.tempoTotalOffline > 0)
    PostOfflineResult(DefinicoesGerais::ultimaAtividadeOffline);
  if (stored && stats.clockWentBack)
    if (UiTranslator* t = UiTranslator::translator.Get())
      ControlInfField::Post(t->GetMessage(LabelIndex::ClockWentBack));
  RefreshStatusPanel();
}

void Player::RefreshStatusPanel() {
  // On the first start the panel and its buttons start after this (they read the restored
  // record then); a later start (after the save was deleted) finds them running.
  if (StatusPanelControle* panel = StatusPanelControle::statusPanelControle.Get(); panel && panel->IsStarted()) {
    panel->EscreverStats();
    panel->CheckResets();
  }
  if (AddBtnToggle* buttons = AddBtnToggle::instance.Get(); buttons && buttons->IsStarted()) buttons->ResetValues();
}

void Player::PostOfflineResult(const std::string& summary) {
  // "false": a stored action the catalogue does not know; nothing to tell.
  if (!summary.empty() && summary != "false") ControlInfField::Post(summary);
}

void Player::StartTimer() {
  const float now = Now();
  nextAction = now + baseTimeAction;
  timeFromLastAction = now;
  porcentagemAcao = 0;
}

void Player::Smithing() {
  smithing = true;
  forging = refining = false;
  currentAction = PlayerStats::stats->oQueEstavaMinerando;
  baseTimeAction = DefinicoesGerais::TempoDeAcao(DefinicoesItens::barras().at(currentAction).GetTempoFabricacao());
  StartTimer();
  ActionCaption::Started(ActionCaption::Kind::Smithing, currentAction, 0);
}

void Player::ForgingEquipamento() {
  forging = true;
  smithing = refining = false;
  currentAction = PlayerStats::stats->oQueEstavaMinerando;
  baseTimeAction =
      DefinicoesGerais::TempoDeAcao(DefinicoesItens::equipamentos().at(currentAction).GetTempoFabricacao());
  StartTimer();
  ActionCaption::Started(ActionCaption::Kind::Forging, currentAction, 0);
}

void Player::RefiningEquipamento(const std::string& itemCode, int32_t melhoria) {
  refining = true;
  smithing = forging = false;
  iCode = itemCode;
  iMelhoria = melhoria;
  currentAction = PlayerStats::stats->oQueEstavaMinerando;
  const float base =
      DefinicoesItens::equipamentos().at(iCode).GetTempoFabricacao() + 2.0f * static_cast<float>(iMelhoria);
  baseTimeAction = DefinicoesGerais::TempoDeAcao(base);
  StartTimer();
  ActionCaption::Started(ActionCaption::Kind::Refining, iCode, iMelhoria);
}

void Player::ClearCurrentAction() {
  smithing = forging = refining = false;
  currentAction = "";
  ActionCaption::Cleared();
}

void Player::StopAction() {
  if (!smithing && !forging && !refining) return;
  std::string what = currentAction;
  if (const AtributosItens* bar = DefinicoesItens::barras().find(currentAction))
    what = bar->GetNome();
  else if (const AtributosItens* piece = DefinicoesItens::equipamentos().find(currentAction))
    what = piece->GetNome();
  ClearCurrentAction();
  PlayerStats::stats->oQueEstavaMinerando = "";
  if (UiTranslator* t = UiTranslator::translator.Get())
    ControlInfField::Post(t->GetMessage(LabelIndex::FeedActionStopped) + " " + what);
}

void Player::ResetAction(float f) {
  baseTimeAction = f;
  StartTimer();
}

void Player::AutoSellToogle() {
  autoSell = !autoSell;
  PlayerStats::stats->autoSell = autoSell;
}

double Player::NextUpdateDue() const {
  if (!gameStarted) return startClicked ? 0 : kNotDue;  // the loading dots move every frame
  if (smithing || forging || refining) return 0;        // the action's bar fills every frame
  // The session's seconds are counted from the clocks at every frame and save; a wake each
  // second is only worth it while the time played is on screen.
  const StatusPanelControle* panel = StatusPanelControle::statusPanelControle.Get();
  if (!panel || !panel->Object().ShownInHierarchy()) return kNotDue;
  const engine::Clocks& clocks = GetWorld().GetClocks();
  const double real = clocks.RealTime();
  return clocks.FrameTimeExact() + (std::floor(real) + 1 - real);
}

void Player::OnUpdate() {
  if (!gameStarted) {
    if (startClicked) AnimateLoading();
    return;
  }
  tempoTotalSessao = RealSeconds() - voltaDaSessao;
  PlayerStats::stats->tempoTotalSessao = tempoTotalSessao;
  if (!smithing && !forging && !refining) return;

  const float now = Now();
  if (now > nextAction) {
    nextAction = baseTimeAction + now;
    timeFromLastAction = now;
    porcentagemAcao = 0;
    if (smithing) {
      const auto made = DefinicoesGerais::ItensForjadas(currentAction, autoSell, "Barra");
      if (made.quantidade == 0) smithing = false;
      ShowGains(made.quantidade, made.gold, made.exp);
    } else if (forging) {
      const auto made = DefinicoesGerais::ItensForjadas(currentAction, autoSell, "Equipamento");
      if (made.quantidade == 0) forging = false;
      ShowGains(made.quantidade, made.gold, made.exp);
    } else if (refining && !iCode.empty() && iMelhoria > 0) {
      const auto made = DefinicoesGerais::QuantidadeItensRefinados(iCode, iMelhoria, autoSell, "Equipamento");
      if (made.quantidade == 0) refining = false;
      ShowGains(made.quantidade, made.gold, made.exp);
    }
    if (!smithing && !forging && !refining) ActionCaption::Stopped();  // its materials ran out
  }
  EncherBarraPorcentagemAcao();
}

void Player::ShowGains(int64_t units, int64_t gold, int64_t exp) {
  engine::SceneObject* bar = actionBar.Get();
  if (!bar || units <= 0) return;
  FloatingGains::Show(*bar, autoSell && gold > 0 ? static_cast<uint64_t>(gold) : 0,
                      exp > 0 ? static_cast<uint64_t>(exp) : 0);
}

void Player::EncherBarraPorcentagemAcao() {
  porcentagemAcao = (Now() - timeFromLastAction) / baseTimeAction;
  if (!actionPanel) return;
  if (engine::Image* bar = progressBar.Get()) bar->fillAmount = porcentagemAcao;
  if (engine::TextBase* label = progressBarPorcentagem.Get())
    label->text = std::to_string(static_cast<int32_t>(porcentagemAcao * 100.0f)) + "%";
}

void Player::AnimateLoading() {
  const int32_t m = countLoad % 210;
  dot = m <= 60 ? "." : m <= 130 ? ".." : "...";
  // The word in the player's language; the dots as the rules count them.
  UiTranslator* labels = UiTranslator::translator.Get();
  if (engine::TextBase* label = loading.Get())
    label->text = (labels ? labels->GetMessage(LabelIndex::Loading) : std::string("Loading")) + dot;
  countLoad += 1;
}
