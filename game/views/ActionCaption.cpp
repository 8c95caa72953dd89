#include "game/views/ActionCaption.h"

#include "engine/scene/World.h"
#include "game/crafting/Materiais.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/ControlInfField.h"

engine::Ref<ActionCaption> ActionCaption::instance;

namespace {

std::string message(int index) {
  MessagesTranslator* m = MessagesTranslator::instance.Get();
  return m ? m->GetMessage(index) : std::string();
}
std::string label(int index) {
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}

bool runs(const Player& p) { return p.smithing || p.forging || p.refining; }

// What runs, as one text: the kind, the code and (refining) the grade.
std::string keyOf(const Player& p) {
  if (p.refining) return "R" + p.iCode + "+" + std::to_string(p.iMelhoria);
  return (p.smithing ? "B" : "E") + p.currentAction;
}

std::string pieceName(const std::string& code, int32_t grade) {
  const AtributosItens* piece = DefinicoesItens::equipamentos().find(code);
  if (!piece) return "";
  return grade >= 1 ? piece->GetNome() + " +" + std::to_string(grade) : piece->GetNome();
}

// The name of what a key names, in the language in use.
std::string nameOf(const std::string& key) {
  if (key.empty()) return "";
  const std::string rest = key.substr(1);
  if (key[0] == 'R') {
    const size_t plus = rest.rfind('+');
    if (plus == std::string::npos) return "";
    return pieceName(rest.substr(0, plus), std::atoi(rest.c_str() + plus + 1));
  }
  const DefinicoesItens::Mapa& map = key[0] == 'B' ? DefinicoesItens::barras() : DefinicoesItens::equipamentos();
  const AtributosItens* item = map.find(rest);
  return item ? item->GetNome() : "";
}

std::string lacking(const Player& p) {
  if (p.refining) {
    // Refining to grade g takes two pieces of grade g - 1.
    if (p.iMelhoria < 1) return "";
    const std::string from = pieceName(p.iCode, p.iMelhoria - 1);
    const int64_t held = PlayerStats::newInventario ? PlayerStats::newInventario->qtdItem(from) : 0;
    if (from.empty() || held >= 2) return "";
    return label(LabelIndex::MaterialsShort) + " " + from + " " + std::to_string(held) + "/2";
  }
  const DefinicoesItens::Mapa& map = p.smithing ? DefinicoesItens::barras() : DefinicoesItens::equipamentos();
  const AtributosItens* item = map.find(p.currentAction);
  return item ? materiais::Shortfall(materiais::Of(*item)) : "";
}

void set(engine::Text* t, const std::string& text, engine::Color color) {
  if (!t) return;
  if (t->text != text) t->text = text;
  t->color = color;
}

}  // namespace

void ActionCaption::OnCreate() {
  if (!instance) instance = this;
}

void ActionCaption::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void ActionCaption::RemapRefs(const engine::CloneMap& map) {
  caption.Remap(map);
  name.Remap(map);
}

void ActionCaption::ChooseOre(const std::string& oreCode) {
  if (ActionCaption* c = instance.Get()) {
    c->ore_ = oreCode;
    c->stopped_.clear();
    c->Render();
  }
}

void ActionCaption::DepositDry(const std::string& oreCode) {
  if (ActionCaption* c = instance.Get(); c && c->ore_ == oreCode) {
    c->ore_.clear();
    c->Render();
  }
}

void ActionCaption::Clear() {
  if (ActionCaption* c = instance.Get()) {
    c->ore_.clear();
    c->stopped_.clear();
    c->runningKey_.clear();
    c->Render();
  }
}

void ActionCaption::Refresh() {
  if (ActionCaption* c = instance.Get()) c->Render();
}

std::string ActionCaption::Shortfall() {
  const Player* p = Player::instance.Get();
  return p && runs(*p) ? lacking(*p) : "";
}

void ActionCaption::OnUpdate() { Render(); }

void ActionCaption::Render() {
  const Player* p = Player::instance.Get();
  std::string top, bottom;
  bool warn = false;
  if (p && runs(*p)) {
    const std::string key = keyOf(*p);
    const std::string shortfall = lacking(*p);
    if (key != runningKey_) {
      // A new action: what it lacks is told at once, not after a whole unit's time.
      runningKey_ = key;
      stopped_.clear();
      if (!shortfall.empty()) {
        ControlInfField::Post(shortfall);
        if (p->smithing || p->forging)
          if (const AtributosItens* item = (p->smithing ? DefinicoesItens::barras() : DefinicoesItens::equipamentos()).find(p->currentAction))
            if (std::string hint = materiais::SoldByDeposits(materiais::Of(*item)); !hint.empty()) ControlInfField::Post(hint);
      }
    }
    top = shortfall.empty() ? message(p->refining ? 29 : 28) : shortfall;
    warn = !shortfall.empty();
    bottom = nameOf(key);
  } else {
    // An action that ended with its name still set stopped on its own (cleared, replaced
    // by a reset or a language switch, the name is gone).
    if (!runningKey_.empty() && p && !p->currentAction.empty()) stopped_ = runningKey_;
    runningKey_.clear();
    if (!stopped_.empty()) {
      top = message(20);
      warn = true;
      bottom = nameOf(stopped_);
    } else if (const AtributosItens* ore = ore_.empty() ? nullptr : DefinicoesItens::ores().find(ore_)) {
      top = message(27);
      bottom = ore->GetNome();
    } else {
      top = label(LabelIndex::NoActionRunning);
    }
  }
  set(caption.Get(), top, warn ? warningColor : captionColor);
  if (engine::Text* t = name.Get())
    if (t->text != bottom) t->text = bottom;
}
