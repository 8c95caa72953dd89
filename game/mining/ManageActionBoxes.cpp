#include "game/mining/ManageActionBoxes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/mining/ManageActionBoxesBuy.h"
#include "game/mining/ManageActions.h"
#include "game/mining/MiningFeed.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/Messages.h"
#include "game/session/Player.h"
#include "game/sound/GameSounds.h"
#include "game/state/PlayerStats.h"
#include "game/views/ControlInfField.h"

namespace {

// A slot box takes the height of what it holds.
void fitBox(engine::SceneObject& box, const engine::SceneObject& content) {
  auto* boxRect = box.GetComponent<engine::UiRect>();
  auto* contentRect = content.GetComponent<engine::UiRect>();
  if (!boxRect || !contentRect) return;
  const float h = contentRect->DesignHeight() > 0 ? contentRect->DesignHeight() : boxRect->DesignHeight();
  boxRect->SetDesignHeight(h);
}

void setFormatted(engine::TextBase* t, int64_t v) {
  if (!t) return;
  auto [text, color] = DefinicoesGerais::FormatNumber(static_cast<uint64_t>(v));
  t->text = text;
  t->color = color;
}

}  // namespace

void ManageActionBoxes::OnCreate() {
  engine::Listen(*this, msg::StartRuning, [this] { StartRuning(); });
  engine::Listen(*this, msg::ResetActionBoxes, [this] { ResetActionBoxes(); });
  engine::Listen(*this, msg::LanguageChanged, [this](const std::string*) { LanguageSwitch::RenameDeposits(*this); });
  // The autosave: the records are written with the rest of the game.
  engine::Listen(*this, msg::SaveMoment, [this] { Store(); });
  // A deleted or replaced game: nothing of its deposits stays to be written back.
  engine::Listen(*this, msg::DeleteSave, [this] {
    if (running_) Forget();
  });
}

void ManageActionBoxes::RemapRefs(const engine::CloneMap& map) {
  actionPanel.Remap(map);
  offlinePanel.Remap(map);
  offlineOreTxt.Remap(map);
  offlineGoldTxt.Remap(map);
  offlineXpTxt.Remap(map);
  offlineTimeTxt.Remap(map);
}

void ManageActionBoxes::StartRuning() {
  // A second start in one scene follows a deleted game: begin from what is stored now.
  if (running_) Forget();
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  session_ = Player::instance.Get();
  running_ = true;
  actionBoxes = stats->quantidadeDeActionSlots;
  actionStats.Load();
  indexedSize_ = SIZE_MAX;
  if (engine::SceneObject* panel = offlinePanel.Get()) panel->SetShown(true);
  CalculateOffline();
  BuildBoxes();
}

void ManageActionBoxes::BuildBoxes() {
  // One walk over the records for the whole list: each slot goes on from where the last
  // one placed its deposit.
  Placing placing;
  for (int32_t i = 0; i <= actionBoxes; ++i) InstantiateActionBoxes(i, placing);
}

void ManageActionBoxes::InstantiateActionBoxes(int32_t x) {
  Placing placing;
  InstantiateActionBoxes(x, placing);
}

void ManageActionBoxes::InstantiateActionBoxes(int32_t x, Placing& placing) {
  engine::SceneObject* list = actionPanel.Get();
  if (!list || !actionBoxPrefab) return;
  engine::SceneObject& box = GetWorld().Instantiate(*actionBoxPrefab, list);
  box.SetName("Box -- " + std::to_string(x));
  if (x < actionBoxes) {
    if (!actionStats.actionsDisponiveis.empty() && InstantiateDeposit(box, placing)) return;
    InstantiatePesq(box);
    box.MoveToFirst();
  } else if (x == actionBoxes && buyActionBoxPrefab) {
    engine::SceneObject& buy = GetWorld().Instantiate(*buyActionBoxPrefab, &box);
    buy.SetName("BuyBox");
    if (auto* b = buy.GetComponent<ManageActionBoxesBuy>()) {
      b->SetParent(box);
      b->SetMainParent(Object(), [self = engine::Ref<ManageActionBoxes>(this)](engine::SceneObject& bx,
                                                                               engine::SceneObject& buyBox) {
        if (ManageActionBoxes* m = self.Get()) m->AddActionBoxes(bx, buyBox);
      });
    }
    fitBox(box, buy);
  }
}

bool ManageActionBoxes::InstantiateDeposit(engine::SceneObject& box) {
  Placing placing;
  return InstantiateDeposit(box, placing);
}

bool ManageActionBoxes::InstantiateDeposit(engine::SceneObject& box, Placing& placing) {
  auto& records = actionStats.actionsDisponiveis;
  // Within a run only this placing adds to the lists; any other change and it starts over.
  if (placing.records != records.size() || placing.codes != instantiatedActions.size()) {
    placing.placed = std::unordered_set<std::string>(instantiatedActions.begin(), instantiatedActions.end());
    placing.next = 0;
    placing.records = records.size();
    placing.codes = instantiatedActions.size();
  }
  for (size_t i = placing.next; i < records.size(); ++i) {
    const IndividualActionStats& r = records[i];
    const bool shown = r.instanciado && placing.placed.contains(r.uniqueCode);
    // A deposit of an ore this build does not know stays stored but is not placed.
    if (shown || !ActionStats::KnownOre(r)) continue;
    InstantiateMCP(box, i);
    placing.next = i;
    if (instantiatedActions.size() == placing.codes + 1 && records.size() == placing.records) {
      placing.placed.insert(instantiatedActions.back());
      placing.codes = instantiatedActions.size();
      placing.next = i + 1;
    }
    return true;
  }
  placing.next = records.size();
  return false;
}

void ManageActionBoxes::InstantiateMCP(engine::SceneObject& box, size_t index) {
  if (!miningContentPanelPrefab) return;
  IndividualActionStats& r = actionStats.actionsDisponiveis[index];
  engine::SceneObject& panel = GetWorld().Instantiate(*miningContentPanelPrefab, &box);
  if (auto* w = panel.GetComponent<ManageActions>()) {
    w->SetUniqueCode(r.uniqueCode);
    w->SetOreKey(r.oreKey);
    w->SetOreRemaining(r.quantidade);
    w->SetDificuldade(r.dificuldade);
    w->SetModificadorXP(r.modificadorXP);
    w->SetParent(Object(), box);
    // The player's auto-sell choice survives a restart; a deposit never placed sells.
    w->autoSell = r.instanciado ? r.autosell : true;
    w->mainParentScript = this;
    // Those gone are dropped by OnUpdate (a worker's end moves the version).
    workers_.emplace_back(w);
    WorkerChanged();
  }
  panel.SetName(r.oreKey);
  if (ManageActions* w = panel.GetComponent<ManageActions>())
    if (engine::TextBase* title = w->title.Get()) title->text = r.nome;
  r.SetInstanciado(true);
  instantiatedActions.push_back(r.uniqueCode);
  fitBox(box, panel);
}

void ManageActionBoxes::InstantiatePesq(engine::SceneObject& box) {
  if (!pesqActionBoxPrefab) return;
  engine::SceneObject& pesq = GetWorld().Instantiate(*pesqActionBoxPrefab, &box);
  pesq.SetName("ResearchBox");
  if (auto* b = pesq.GetComponent<engine::Button>()) {
    engine::Ref<ManageActionBoxes> self(this);
    engine::ObjectRef boxRef(box), pesqRef(pesq);
    b->OnRelease([self, boxRef, pesqRef] {
      ManageActionBoxes* m = self.Get();
      engine::SceneObject* bx = boxRef.Get();
      engine::SceneObject* p = pesqRef.Get();
      if (m && bx && p && !p->PendingDestroy()) m->PesqBeheviourActionBoxes(*bx, *p);
    });
  }
  fitBox(box, pesq);
}

void ManageActionBoxes::PesqBeheviourActionBoxes(engine::SceneObject& box, engine::SceneObject& pesq) {
  const size_t before = actionStats.GetQtdActionDisponiveis();
  actionStats.CreateNewAction();
  indexedSize_ = SIZE_MAX;
  game_sounds::Play("research");
  if (actionStats.GetQtdActionDisponiveis() > before)
    mining_feed::PostMessage(16, actionStats.actionsDisponiveis.back().nome);  // "New deposit discovered: "
  GetWorld().Destroy(pesq);
  InstantiateDeposit(box);
}

void ManageActionBoxes::AddActionBoxes(engine::SceneObject& box, engine::SceneObject& buyBox) {
  PlayerStats& stats = *PlayerStats::stats.Get();
  stats.addActionPanels();
  if (stats.quantidadeDeActionSlots == actionBoxes) return;
  InstantiatePesq(box);
  actionBoxes = stats.quantidadeDeActionSlots;
  InstantiateActionBoxes(actionBoxes);
  GetWorld().Destroy(buyBox);
}

const std::vector<size_t>& ManageActionBoxes::FindRecords(const std::string& uc) {
  static const std::vector<size_t> none;
  const auto& records = actionStats.actionsDisponiveis;
  auto valid = [&](const std::vector<size_t>& at) {
    for (size_t i : at)
      if (i >= records.size() || records[i].uniqueCode != uc) return false;
    return true;
  };
  if (indexedSize_ == records.size()) {
    const auto it = recordsAt_.find(uc);
    if (it == recordsAt_.end()) return none;
    if (valid(it->second)) return it->second;
  }
  recordsAt_.clear();
  for (size_t i = 0; i < records.size(); ++i) recordsAt_[records[i].uniqueCode].push_back(i);
  indexedSize_ = records.size();
  const auto it = recordsAt_.find(uc);
  return it == recordsAt_.end() ? none : it->second;
}

void ManageActionBoxes::RemoveOreRemainingFromActionStats(int64_t qtd, const std::string& uc) {
  // Every record of the code pays, in list order, until one runs dry and goes.
  auto& records = actionStats.actionsDisponiveis;
  for (size_t i : FindRecords(uc)) {
    IndividualActionStats& r = records[i];
    const int64_t left = r.quantidade - qtd;
    r.quantidade = left < 0 ? 0 : left;
    if (r.quantidade > 0) continue;
    actionStats.RemoveFromActionDisponiveis(i);
    std::erase(instantiatedActions, uc);
    return;
  }
}

void ManageActionBoxes::SetOfflineInfOnDeposit(int64_t ops, int64_t gps, int64_t eps, bool autosell,
                                               const std::string& uc) {
  const auto& at = FindRecords(uc);
  if (!at.empty()) actionStats.actionsDisponiveis[at.front()].SetOGEA(ops, gps, eps, autosell);
}

void ManageActionBoxes::DropRecord(const std::string& uc) {
  const auto& at = FindRecords(uc);
  if (!at.empty()) actionStats.RemoveFromActionDisponiveis(at.front());
  std::erase(instantiatedActions, uc);
}

std::vector<const ManageActions*> ManageActionBoxes::Workers() const {
  std::vector<const ManageActions*> out;
  out.reserve(workers_.size());
  for (const auto& r : workers_)
    if (const ManageActions* w = r.Get()) out.push_back(w);
  return out;
}

void ManageActionBoxes::SetAllMining() { engine::Broadcast(Object(), msg::SetDoingAction); }

void ManageActionBoxes::ClearBoxes() {
  if (engine::SceneObject* list = actionPanel.Get())
    for (size_t i = 0; i < list->ChildCount(); ++i) GetWorld().Destroy(*list->Child(i));
}

void ManageActionBoxes::ResetActionBoxes() {
  if (!running_) return;
  instantiatedActions.clear();
  actionStats.actionsDisponiveis.clear();
  indexedSize_ = SIZE_MAX;
  ClearBoxes();
  if (PlayerStats* stats = PlayerStats::stats.Get()) actionBoxes = stats->quantidadeDeActionSlots;
  BuildBoxes();
  if (engine::SceneObject* list = actionPanel.Get())
    if (auto* v = list->GetComponent<engine::VerticalList>()) v->scroll = 0;  // back to the top
}

void ManageActionBoxes::Forget() {
  instantiatedActions.clear();
  actionStats.actionsDisponiveis.clear();
  indexedSize_ = SIZE_MAX;
  ClearBoxes();
  running_ = false;
}

void ManageActionBoxes::CalculateOffline() {
  PlayerStats& stats = *PlayerStats::stats.Get();
  settlement_ = ::CalculateOffline(actionStats.actionsDisponiveis, stats, stats.TempoTotalOffline());
  // One feed line per ore that brought something, in the order the ores came up.
  for (const auto& [nome, t] : settlement_.porOre)
    if (t.Counts()) ControlInfField::Post(mining_feed::OfflineLine(nome, t.ore, t.gold, t.exp));
  if (!settlement_.Counts()) {
    if (engine::SceneObject* panel = offlinePanel.Get()) panel->SetShown(false);
    return;
  }
  // The summary shows what every ore brought together.
  setFormatted(offlineOreTxt.Get(), settlement_.total.ore);
  setFormatted(offlineGoldTxt.Get(), settlement_.total.gold);
  setFormatted(offlineXpTxt.Get(), settlement_.total.exp);
  if (engine::TextBase* t = offlineTimeTxt.Get()) t->text = DefinicoesGerais::FormatTime(settlement_.seconds);
}

bool ManageActionBoxes::MayStore() const {
  if (!running_) return false;  // nothing restored yet: the stored list stays as it is
  // While the session lives it says whether the game may be written (not after a
  // deletion); in the closing moment it may already be gone, and then the records were
  // restored and kept in step.
  if (Player* p = session_.Get()) return p->CanSave();
  return true;
}

void ManageActionBoxes::Store() {
  if (MayStore()) actionStats.Save();
}

void ManageActionBoxes::OnUpdate() {
  if (prunedAt_ != workersVersion_) {
    prunedAt_ = workersVersion_;
    std::erase_if(workers_, [](const engine::Ref<ManageActions>& r) { return !r.Get(); });
  }
  PlayerStats* stats = PlayerStats::stats.Get();
  if (stats && stats->upouDeLvl) {
    // The workers held, not a search of the whole list (their rates do not depend on order).
    for (const auto& ref : workers_)
      if (ManageActions* w = ref.Get(); w && w->IsStarted()) w->RecalcularEReescrever();
    stats->SetUpouLvl();
  }
  ForgetADeletedGame();
}

// A deleted game puts the screen back to waiting for the start: its deposits go with it.
void ManageActionBoxes::OnHide() { ForgetADeletedGame(); }

void ManageActionBoxes::ForgetADeletedGame() {
  if (!running_) return;
  if (Player* p = session_.Get(); p && !p->CanSave()) Forget();
}

void ManageActionBoxes::OnPause() {
  engine::log::Debug("Aplication Paused");
  Store();
}

void ManageActionBoxes::OnDestroy() { Store(); }
