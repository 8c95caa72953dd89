/*
 * Derives two labels from three pieces of state: the running action, the action that stopped by
 * itself and the picked ore. The static entry points change that state on the live instance, do
 * nothing when there is none, and draw the result through Render, which OnUpdate calls as well.
 * Render builds both texts anew from codes and grades, so no translated name is kept between
 * calls. The running action outranks the stopped one, which outranks the ore.
 */
#include "game/views/ActionCaption.h"

#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/ControlInfField.h"
#include "game/views/Materiais.h"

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

// A grade below 1 gives the bare name: grade 0 is "X", grade 2 is "X +2". An unknown code gives
// "", which lacking relies on.
std::string pieceName(const std::string& code, int32_t grade) {
  const AtributosItens* piece = DefinicoesItens::equipamentos().find(code);
  if (!piece) return "";
  return grade >= 1 ? piece->GetNome() + " +" + std::to_string(grade) : piece->GetNome();
}

// Only Smithing looks among the bars; the other kinds look among the equipment. The result is null
// for an unknown code, so callers test it before use.
const AtributosItens* made(ActionCaption::Kind kind, const std::string& code) {
  return (kind == ActionCaption::Kind::Smithing ? DefinicoesItens::barras() : DefinicoesItens::equipamentos())
      .find(code);
}

// The name of what an action makes, in the language in use.
std::string nameOf(ActionCaption::Kind kind, const std::string& code, int32_t grade) {
  if (kind == ActionCaption::Kind::Refining) return pieceName(code, grade);
  const AtributosItens* item = made(kind, code);
  return item ? item->GetNome() : "";
}

// What the next unit lacks, "" when it can be made.
std::string lacking(ActionCaption::Kind kind, const std::string& code, int32_t grade) {
  if (kind == ActionCaption::Kind::Refining) {
    // Refining to grade g takes two pieces of grade g - 1.
    if (grade < 1) return "";
    // The inventory is asked by this displayed name, so it has to be built by pieceName. For grade
    // 1 the pieces used are grade 0 and carry no suffix.
    const std::string from = pieceName(code, grade - 1);
    // Without an inventory the count is 0, so a shortage is reported.
    const int64_t held = PlayerStats::newInventario ? PlayerStats::newInventario->qtdItem(from) : 0;
    if (from.empty() || held >= 2) return "";
    // Refining to grade 3 with one "X +2" held ends in "X +2 1/2".
    return label(LabelIndex::MaterialsShort) + " " + from + " " + std::to_string(held) + "/2";
  }
  const AtributosItens* item = made(kind, code);
  return item ? materiais::Shortfall(materiais::Of(*item)) : "";
}

}  // namespace

void ActionCaption::OnCreate() {
  if (!instance) instance = this;
}

void ActionCaption::OnDestroy() {
  // Only the registered instance clears the reference; destroying another copy must not unregister
  // the live one.
  if (instance.Get() == this) instance = {};
}

void ActionCaption::RemapRefs(const engine::CloneMap& map) {
  caption.Remap(map);
  name.Remap(map);
}

void ActionCaption::Started(Kind kind, const std::string& code, int32_t grade) {
  ActionCaption* c = instance.Get();
  if (!c) return;
  c->running_ = {true, kind, code, grade};
  c->stopped_ = {};
  // What the action lacks is told at once, not after a whole unit's time.
  // (Why, when the deposits sell the ore, is the pick's reply in its description panel.)
  if (const std::string shortfall = lacking(kind, code, grade); !shortfall.empty()) ControlInfField::Post(shortfall);
  c->Render();
}

void ActionCaption::Stopped() {
  if (ActionCaption* c = instance.Get()) {
    // The copy has to come before the reset, since Render takes the name of the stopped action
    // from it. With nothing running this copies an unset action, which also drops an earlier stop
    // notice.
    c->stopped_ = c->running_;
    c->running_ = {};
    c->Render();
  }
}

void ActionCaption::Cleared() {
  if (ActionCaption* c = instance.Get()) {
    c->running_ = c->stopped_ = {};
    c->ore_.clear();
    c->Render();
  }
}

void ActionCaption::ChooseOre(const std::string& oreCode) {
  if (ActionCaption* c = instance.Get()) {
    c->ore_ = oreCode;
    // A stopped action outranks the ore in Render, so its notice has to go for the new pick to be
    // seen.
    c->stopped_ = {};
    c->Render();
  }
}

void ActionCaption::DepositDry(const std::string& oreCode) {
  // A deposit of another ore leaves the pick alone, and a running action is not affected either
  // way.
  if (ActionCaption* c = instance.Get(); c && c->ore_ == oreCode) {
    c->ore_.clear();
    c->Render();
  }
}

void ActionCaption::Render() {
  std::string top, bottom;
  bool warn = false;
  if (running_.set) {
    // The shortage is worked out again at each render, so the caption follows the inventory while
    // the action runs.
    const std::string shortfall = lacking(running_.kind, running_.code, running_.grade);
    warn = !shortfall.empty();
    top = warn ? shortfall : message(running_.kind == Kind::Refining ? 29 : 28);
    bottom = nameOf(running_.kind, running_.code, running_.grade);
  } else if (stopped_.set) {
    top = message(20);
    warn = true;
    bottom = nameOf(stopped_.kind, stopped_.code, stopped_.grade);
  } else if (const AtributosItens* ore = ore_.empty() ? nullptr : DefinicoesItens::ores().find(ore_)) {
    top = message(27);
    bottom = ore->GetNome();
  } else {
    top = label(LabelIndex::NoActionRunning);
  }
  if (engine::Text* t = caption.Get()) {
    if (t->text != top) t->text = top;
    t->color = warn ? warningColor : captionColor;
  }
  if (engine::Text* t = name.Get())
    if (t->text != bottom) t->text = bottom;
}
