/*
 * Runs the sale dialog for one bag entry, remembered by name in nome_. Open asks selling::OfferFor
 * what can be sold and fills the labels; the buttons lead to SellOne and SellAll, whose sales go
 * through Sell, and Sell calls Open again to show what is left. The offer is looked up afresh at
 * each step and not stored, so each step works with the bag as it is then.
 */
#include "game/views/SellPanel.h"

#include "engine/ui/Button.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/Messages.h"
#include "game/state/Selling.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/ControlInfField.h"
#include "game/views/SellAreas.h"

engine::Ref<SellPanel> SellPanel::instance;

namespace {

std::string label(int index) {
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}

std::string gold(uint64_t n) { return DefinicoesGerais::FromatNumberToString(n); }

// A whole-number product that stays in range (a huge stack of a dear piece).
uint64_t times(uint64_t price, int64_t count) {
  // count must not be negative, as the cast would make it huge. Dividing tests for overflow
  // without causing it: at price 2, INT64_MAX units still fit, while at price 3 a count of
  // 7000000000000000000 is above UINT64_MAX / 3 (about 6.1e18) and gives UINT64_MAX.
  const auto n = static_cast<uint64_t>(count);
  return price != 0 && n > UINT64_MAX / price ? UINT64_MAX : price * n;
}

void onRelease(const engine::ObjectRef& o, std::function<void()> f) {
  if (engine::SceneObject* b = o.Get())
    if (auto* button = b->GetComponent<engine::Button>()) button->OnRelease(std::move(f));
}

}  // namespace

void SellPanel::OnCreate() {
  if (!instance) instance = this;
  onRelease(oneButton, [this] { SellOne(); });
  onRelease(allButton, [this] { SellAll(); });
  onRelease(closeButton, [this] { Close(); });
  engine::Listen(*this, msg::Dismiss, [this] { Close(); });
}

void SellPanel::OnDestroy() {
  // Only the registered panel clears the slot; destroying a second one leaves the first
  // registered.
  if (instance.Get() == this) instance = {};
}

void SellPanel::RemapRefs(const engine::CloneMap& map) {
  itemName.Remap(map);
  held.Remap(map);
  each.Remap(map);
  onePrice.Remap(map);
  allPrice.Remap(map);
  picture.Remap(map);
  oneButton.Remap(map);
  allButton.Remap(map);
  closeButton.Remap(map);
}

bool SellPanel::Open(const std::string& nome) {
  const std::optional<selling::Offer> o = selling::OfferFor(nome);
  if (!o) {
    Close();
    return false;
  }
  // Sell passes nome_ itself, which makes this a self-assignment that leaves the string as it was.
  nome_ = nome;
  if (engine::Text* t = itemName.Get()) t->text = nome;
  if (engine::Text* t = held.Get())
    t->text = label(LabelIndex::SellHeld) + " " + gold(static_cast<uint64_t>(o->sellable));
  if (engine::Text* t = each.Get())
    t->text = label(LabelIndex::SellEach) + " " + gold(o->unitPrice) + " " + label(LabelIndex::WelcomeGold);
  if (engine::Text* t = onePrice.Get()) t->text = "+" + gold(o->unitPrice);
  if (engine::Text* t = allPrice.Get()) t->text = "+" + gold(times(o->unitPrice, o->sellable));
  if (engine::Image* img = picture.Get()) ShowEntryPicture(*img, o->tipo, o->key);
  Object().SetShown(true);
  return true;
}

void SellPanel::Close() { Object().SetShown(false); }

void SellPanel::SellOne() { Sell(1); }

void SellPanel::SellAll() {
  const std::optional<selling::Offer> o = selling::OfferFor(nome_);
  if (!o) return Close();
  if (o->melhoria < 1) return Sell(o->sellable);
  // A refined piece took work to make: ask, with the sell panel out of the way meanwhile.
  const std::string nome = nome_;
  const int64_t count = o->sellable;
  Object().SetShown(false);
  // The callbacks hold a reference they can test, not this, so an answer that comes after the
  // panel is gone does nothing.
  engine::ObjectRef self = Object();
  const bool asked = ConfirmPanel::Ask(
      label(LabelIndex::SellAllQuestion) + "\n\n" + nome + "\n" + label(LabelIndex::SellHeld) + " " +
          gold(static_cast<uint64_t>(count)) + "  (+" + gold(times(o->unitPrice, count)) + " " +
          label(LabelIndex::WelcomeGold) + ")",
      [self, nome] {
        if (!self.Get()) return;
        if (SellPanel* p = self.Get()->GetComponent<SellPanel>()) {
          // Set again in case Open switched the panel to another entry while the question was up.
          // INT64_MAX stands for all: Sell cuts it to what is sellable at that moment, which can
          // differ from the count in the question.
          p->nome_ = nome;
          p->Sell(INT64_MAX);
        }
      },
      [self, nome] {
        if (!self.Get()) return;
        if (SellPanel* p = self.Get()->GetComponent<SellPanel>()) p->Open(nome);
      },
      label(LabelIndex::SellAllConfirm));
  if (!asked) Object().SetShown(true);  // no question can be asked: nothing is sold
}

void SellPanel::Sell(int64_t count) {
  const std::optional<selling::Offer> before = selling::OfferFor(nome_);
  if (!before) return Close();
  // With 5 units sellable, a request for 1 sells 1 and a request for INT64_MAX sells 5.
  const int64_t n = std::min(count, before->sellable);
  const uint64_t credited = selling::Sell(nome_, n);
  ControlInfField::Post(label(LabelIndex::FeedSold) + " " + gold(static_cast<uint64_t>(n)) + " " + nome_ + ": +" +
                        gold(credited) + " " + label(LabelIndex::WelcomeGold));
  if (onSold) onSold();
  Open(nome_);  // the count left, or closed when none is
}
