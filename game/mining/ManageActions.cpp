/*
 * Turns an ore's catalogue entry and the deposit's multipliers into rates per second (ops, gps,
 * eps) and pays them out once a second while the switch is on. The ore code, remaining ore and
 * multipliers must be set before OnStart, which works out the rates and sends them to the slot
 * manager. Later changes of switch, auto-sell or rates pass through Changed, so that the manager's
 * version moves. A deposit ends by running dry or by a paid closing, and both ways end in
 * GiveSlotBack.
 */
#include "game/mining/ManageActions.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/MiningFeed.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/Messages.h"
#include "game/sound/GameSounds.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/ActionCaption.h"
#include "game/views/FloatingGains.h"
#include "game/views/Materiais.h"

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
// Also compared with the heading in CalcularFechamento to tell the warning from an ore's name, so
// both uses must share this constant.
constexpr const char* kInsufficient = "Gold Insuficiente";

void setRate(engine::TextBase* t, int64_t rate) {
  if (!t) return;
  auto [text, color] = DefinicoesGerais::FormatNumber(static_cast<uint64_t>(rate));
  t->text = text + " /s";
  t->color = color;
}

engine::TextBase* closeTitle(engine::SceneObject& panel) {
  const DepositClosePanel* parts = panel.GetComponent<DepositClosePanel>();
  return parts ? parts->title.Get() : nullptr;
}

// Rounds down: 1.5 shows as 150%, 0.999 as 99%.
std::string wholePercent(float v) { return std::to_string(arith::TruncToInt32(std::floor(v * 100.0f))) + "%"; }

}  // namespace

void ManageActions::OnCreate() {
  engine::Listen(*this, msg::SetDoingAction, [this] { SetDoingAction(); });
  // Whoever asks which ores are sold as they are mined (a smelt short of one says so).
  engine::Listen(*this, msg::OresBeingSold, [this](std::set<std::string>* const* sold) {
    if (sold && *sold && doingAction && autoSell) (*sold)->insert(oreKey);
  });
  // The panel's own controls.
  if (engine::Button* b = miningSwitch.Get()) b->OnRelease([this] { SetDoingAction(); });
  // The toggle's own value is ignored and SetAutoSell flips the field, so the two agree only
  // because OnStart first sets the toggle to autoSell.
  if (engine::Toggle* t = autoSellSwitch.Get()) t->OnChanged([this](bool) { SetAutoSell(); });
  if (engine::Button* b = closeButton.Get()) b->OnRelease([this] { FecharMina(); });
}

// Points the references at the parts of a copied panel; a new reference field needs its line here
// too.
void ManageActions::RemapRefs(const engine::CloneMap& map) {
  mainParent.Remap(map);
  mainParentScript.Remap(map);
  parent.Remap(map);
  for (auto* r : {&miningBtnColor, &opsText, &gpsText, &gpsTextFaded, &epsText, &qtdRemainingTxt, &dificuldadeText,
                  &xpMultiplierText, &title})
    r->Remap(map);
  oreColor.Remap(map);
  miningSwitch.Remap(map);
  autoSellSwitch.Remap(map);
  closeButton.Remap(map);
  miningLight.Remap(map);
  autoSellCheck.Remap(map);
}

void ManageActions::OnStart() {
  // The rates are looked up by this name, not by oreKey, so the panel object must be named after
  // its ore's code.
  currentAction = Object().Name();
  if (engine::Image* img = oreColor.Get())
    if (const AtributosItens* ore = DefinicoesItens::ores().find(oreKey)) img->color = ore->GetColor();
  const Producao<int64_t> rates = OresExpGoldPorSegundo();
  ops = rates.quantidade;
  gps = rates.gold;
  eps = rates.exp;
  ReescreverInf();
  // Must come before Changed and SendInfOff, which do nothing while mainParentScript is empty.
  if (engine::SceneObject* mp = mainParent.Get()) mainParentScript = mp->GetComponent<ManageActionBoxes>();
  Changed();
  SendInfOff();
  if (engine::TextBase* t = dificuldadeText.Get()) t->text = wholePercent(dificuldade);
  if (engine::TextBase* t = xpMultiplierText.Get()) t->text = wholePercent(modificadorXP);
  if (engine::Toggle* t = autoSellSwitch.Get()) t->SetIsOn(autoSell, false);
  ShowState();
}

// Divides the yield of one action by its duration and drops the fraction: 50 ore in 4 s gives 12 a
// second.
Producao<int64_t> ManageActions::OresExpGoldPorSegundo() {
  float t = 1000;
  const AtributosItens* ore = DefinicoesItens::ores().find(currentAction);
  if (ore)
    t = DefinicoesGerais::TempoDeAcao(ore->GetTempoFabricacao());
  else
    engine::log::Debug("Ore nao consta no dict na func SetBaseTimeMining() - acao: " + currentAction);
  t = std::max(t, 1.0f);  // a second's rate never exceeds one action's yield
  // An ore the catalogue does not know yields nothing of its own: the floors below apply.
  const Producao<int64_t> q =
      ore ? DefinicoesGerais::QuantidadeDeOres(currentAction, false, true, dificuldade, modificadorXP)
          : Producao<int64_t>{};
  const int64_t o = arith::TruncToInt64(static_cast<float>(q.quantidade) / t);
  const int64_t g = arith::TruncToInt64(static_cast<float>(q.gold) / t);
  const int64_t e = arith::TruncToInt64(static_cast<float>(q.exp) / t);
  // Each rate is at least 1, so 3 ore in 10 s (0.3) still counts as 1. Only the ore rate is capped
  // by what is left: 12 a second with 5 remaining becomes 5.
  return {o < 1 ? 1 : std::min(o, oreRemaining), std::max<int64_t>(g, 1), std::max<int64_t>(e, 1)};
}

void ManageActions::ReescreverInf() {
  setRate(opsText.Get(), ops);
  setRate(gpsText.Get(), gps);
  setRate(gpsTextFaded.Get(), gps);
  setRate(epsText.Get(), eps);
  if (engine::TextBase* t = qtdRemainingTxt.Get()) t->text = std::to_string(oreRemaining);
}

// Refreshes the rates on the panel and moves the manager's version; the rates in the deposit's
// record change only through SendInfOff.
void ManageActions::RecalcularEReescrever() {
  const Producao<int64_t> rates = OresExpGoldPorSegundo();
  ops = rates.quantidade;
  gps = rates.gold;
  eps = rates.exp;
  ReescreverInf();
  Changed();
}

// Also runs from OnDestroy, when the manager may be gone already; the reference is then empty and
// nothing happens.
void ManageActions::Changed() {
  if (ManageActionBoxes* m = mainParentScript.Get()) m->WorkerChanged();
}

void ManageActions::SendInfOff() {
  if (ManageActionBoxes* m = mainParentScript.Get()) m->SetOfflineInfOnDeposit(ops, gps, eps, autoSell, uniqueCode);
}

void ManageActions::SetDoingAction() {
  doingAction = !doingAction;
  // A worker that is off has no update due and sleeps, so without this it would not notice being
  // switched on. nextAction stays as it was, so flicking the switch off and on gains no extra
  // second.
  WakeUpdate();
  Changed();
  if (engine::TextBase* t = miningBtnColor.Get()) t->color = doingAction ? kGreen : kRed;
  ShowState();
}

void ManageActions::SetAutoSell() {
  autoSell = !autoSell;
  Changed();
  SendInfOff();
  ShowState();
}

void ManageActions::ShowState() {
  // What the panel shows at a glance: the light of the mining switch, the check of the
  // auto-sell switch, and the gold rate faded while the ore is kept instead of sold.
  if (engine::Image* img = miningLight.Get()) img->color = doingAction ? kGreen : engine::Color{0.4f, 0.42f, 0.48f, 1};
  if (engine::SceneObject* check = autoSellCheck.Get()) check->SetShown(autoSell);
  if (engine::TextBase* t = gpsText.Get()) t->Object().SetShown(autoSell);
  if (engine::TextBase* t = gpsTextFaded.Get()) t->Object().SetShown(!autoSell);
}

void ManageActions::OnUpdate() {
  if (!doingAction) return;
  const float now = GetWorld().GetClocks().FrameTime();
  if (now <= nextAction) return;
  // Measured from this frame: a slow frame's seconds are not made up.
  nextAction = now + 1.0f;
  PlayerStats& stats = *PlayerStats::stats.Get();

  int64_t amount = ops;
  if (!autoSell) {
    // The last second may hold less than a full rate: with ops 12 and 5 left, 5 go into the
    // inventory.
    amount = std::min(ops, oreRemaining);
    const AtributosItens& ore = DefinicoesItens::ores().at(oreKey);
    if (amount > 0) PlayerStats::newInventario->addItem(ore.GetNome(), amount, oreKey, ore.getTipo(), 0);
  }
  oreRemaining -= amount;
  if (ManageActionBoxes* m = mainParentScript.Get()) m->RemoveOreRemainingFromActionStats(ops, uniqueCode);
  // The argument is this second's gain, not a new balance.
  if (autoSell) stats.SetGold(static_cast<uint64_t>(gps));
  stats.SetTotalMineriosMinerados(amount);
  stats.IncreseExp(eps, "mining");
  FloatingGains::Show(Object(), autoSell && gps > 0 ? static_cast<uint64_t>(gps) : 0,
                      eps > 0 ? static_cast<uint64_t>(eps) : 0);
  if (engine::TextBase* t = qtdRemainingTxt.Get()) t->text = std::to_string(oreRemaining);

  if (oreRemaining <= 0) {
    // Switched off before the slot is given back, because the worker lives on until the end of the
    // frame and must not count as mining in the manager's sums.
    doingAction = false;
    Changed();
    mining_feed::PostMessage(17);  // "This deposit has run dry."
    ActionCaption::DepositDry(oreKey);
    GiveSlotBack();
  }
}

// Moves the slot's box to the front of its list and puts a research box in it, then destroys this
// worker's own panel. If the box is gone, only the panel goes.
void ManageActions::GiveSlotBack() {
  if (engine::SceneObject* box = parent.Get()) {
    box->MoveToFirst();
    if (ManageActionBoxes* m = mainParentScript.Get()) m->InstantiatePesq(*box);
  }
  GetWorld().Destroy(Object());
}

void ManageActions::FecharMina() {
  // Less ore than one second's rate left closes for nothing.
  const int64_t q = ops > 0 ? oreRemaining / ops : 0;
  // One percent of the gold the remaining ore would bring: 1000 ore at 12 a second is 83 whole
  // seconds, times 50 gold is 4150, so closing costs 41. The log line below shows the full 4150.
  const int64_t cost = arith::TruncToInt64(static_cast<float>(q) * static_cast<float>(gps) * 0.01f);
  engine::log::Debug("Custo: " + std::to_string(arith::Mul64(q, gps)));
  engine::SceneObject* mp = mainParent.Get();
  if (!ClosePanel || !mp) return;
  engine::SceneObject& panel = GetWorld().Instantiate(*ClosePanel, mp);
  panel.SetName("ClosePanel");
  const DepositClosePanel* parts = panel.GetComponent<DepositClosePanel>();
  if (!parts) return;
  if (engine::TextBase* heading = parts->title.Get())
    if (const AtributosItens* ore = DefinicoesItens::ores().find(oreKey)) heading->text = ore->GetNome();
  if (engine::TextBase* price = parts->cost.Get()) {
    auto [text, color] = DefinicoesGerais::FormatNumber(static_cast<uint64_t>(cost));
    price->text = text;
    price->color = color;
  }
  if (engine::Button* b = parts->confirm.Get()) {
    // The button can be pressed after the worker or the panel has gone, so it holds references
    // that turn empty, not pointers. The PendingDestroy test stops a second press from paying
    // twice before the panel disappears.
    engine::Ref<ManageActions> self(this);
    engine::ObjectRef closePanel(panel);
    // The cost is fixed when the panel opens.
    b->OnRelease([self, closePanel, cost] {
      ManageActions* w = self.Get();
      engine::SceneObject* p = closePanel.Get();
      if (w && p && !p->PendingDestroy()) w->CalcularFechamento(cost, *p);
    });
  }
}

void ManageActions::CalcularFechamento(int64_t custo, engine::SceneObject& panel) {
  engine::TextBase* heading = closeTitle(panel);
  std::string nome = heading ? heading->text : "";
  // A second press while the warning shows must not make the warning the name to go back to.
  if (nome == kInsufficient)
    if (const AtributosItens* ore = DefinicoesItens::ores().find(oreKey)) nome = ore->GetNome();
  PlayerStats& stats = *PlayerStats::stats.Get();
  // Too little gold leaves the deposit and the panel as they are; the heading shows the warning
  // for three seconds and then the name again.
  if (stats.gold < static_cast<uint64_t>(custo)) {
    if (heading) heading->text = kInsufficient;
    game_sounds::Play("refused");
    StartRoutine(WaitAndChangeText(3.0f, panel, nome));
    return;
  }
  stats.RemoveGold(static_cast<uint64_t>(custo));
  // Paid to be rid of it: the deposit neither comes back next session nor pays offline.
  if (ManageActionBoxes* m = mainParentScript.Get()) m->DropRecord(uniqueCode);
  doingAction = false;
  Changed();
  GiveSlotBack();
  // Marks the panel as pending destruction, which is what the confirm button checks before it
  // charges.
  GetWorld().Destroy(panel);
}

// Takes the panel reference and the name by value because the routine goes on after its caller has
// returned. The panel is looked up again after the wait, since it may have been closed meanwhile.
engine::Routine ManageActions::WaitAndChangeText(float waitTime, engine::ObjectRef panel, std::string nome) {
  co_await engine::WaitSeconds{waitTime};
  if (engine::SceneObject* p = panel.Get())
    if (engine::TextBase* heading = closeTitle(*p)) heading->text = nome;
}
