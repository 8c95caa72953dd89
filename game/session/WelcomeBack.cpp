/*
 * Reports what a settlement of time away changed by comparing the game before it with the game
 * after it. Before must run ahead of the settlement and After behind it, because the snapshot
 * taken by the first is the baseline for every difference the second shows. That snapshot is a
 * function-local static rather than part of a panel, so it can be taken while no panel exists. The
 * text is built first and the card is then laid out from its line count.
 */
#include "game/session/WelcomeBack.h"

#include <algorithm>
#include <limits>

#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/session/IncomeRecorder.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

engine::Ref<WelcomeBack> WelcomeBack::instance;

namespace {

std::string label(int index) {
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}

// Adds up quantities by item name over the three lists, so a name found in more than one of them
// gives a single total. Without an inventory the map is empty.
std::map<std::string, int64_t> heldNow() {
  std::map<std::string, int64_t> out;
  const NewInventario* inv = PlayerStats::newInventario.get();
  if (!inv) return out;
  for (const auto& [name, o] : inv->oresList) out[name] += o.quantidade;
  for (const auto& [name, b] : inv->barrasList) out[name] += b.quantidade;
  for (const auto& [name, e] : inv->equipamentoList) out[name] += e.quantidade;
  return out;
}

// Drops the sign, since the heading in front of the list already says gained or used: -6 is
// written as 6.
std::string amount(int64_t n) { return DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(n < 0 ? -n : n)); }

}  // namespace

WelcomeBack::Snapshot& WelcomeBack::before() {
  static Snapshot s;
  return s;
}

void WelcomeBack::OnCreate() {
  // A later panel does not displace the one already registered.
  if (!instance) instance = this;
}

void WelcomeBack::OnDestroy() {
  // Only the registered panel clears the reference, so destroying another one leaves it in place.
  if (instance.Get() == this) instance = {};
}

void WelcomeBack::Before() {
  IncomeRecorder::AwayBegins();
  Snapshot& s = before();
  // Starts from zeros and an empty map, so nothing of an earlier absence remains when there are no
  // stats to read.
  s = {};
  s.held = heldNow();
  if (const PlayerStats* p = PlayerStats::stats.Get()) {
    s.gold = p->gold;
    s.miningLvl = p->miningLvl;
    s.smithingLvl = p->smithingLvl;
  }
}

bool WelcomeBack::After(int32_t awaySeconds, bool withDeposits) {
  // The recorder is told before the panel is looked up, so the time away is closed even when there
  // is no panel to show it.
  IncomeRecorder::AwayEnds(awaySeconds);
  WelcomeBack* panel = instance.Get();
  return panel && panel->Fill(awaySeconds, withDeposits);
}

bool WelcomeBack::Fill(int32_t awaySeconds, bool withDeposits) {
  const PlayerStats* p = PlayerStats::stats.Get();
  if (!p) return false;
  // A few seconds away is no absence to welcome anyone back from (the feed still says
  // what they brought).
  if (awaySeconds < kMinAway) {
    // Also closes a panel that an earlier settlement left open.
    Object().SetShown(false);
    return false;
  }
  const Snapshot& was = before();
  std::string lines;
  auto line = [&](const std::string& text) { lines += (lines.empty() ? "" : "\n") + text; };

  // What the stock gained and lost: the crafting action's products and materials, and the
  // ore the deposits kept.
  std::string made, used;
  const auto now = heldNow();
  // Adds what is held now and subtracts what was held, so names present on only one side count
  // too. Going from 10 to 4 gives -6 and is listed as used, a new item with 3 gives 3 and is
  // listed as made, and an unchanged stock gives 0 and appears in neither.
  std::map<std::string, int64_t> change;
  for (const auto& [name, n] : now) change[name] += n;
  for (const auto& [name, n] : was.held) change[name] -= n;
  for (const auto& [name, d] : change) {
    if (d > 0) made += (made.empty() ? "" : ", ") + amount(d) + " " + name;
    if (d < 0) used += (used.empty() ? "" : ", ") + amount(d) + " " + name;
  }
  if (!made.empty()) line(label(LabelIndex::WelcomeGained) + " " + made);
  if (!used.empty()) line(label(LabelIndex::WelcomeUsed) + " " + used);

  // Asked only when this settlement covered the deposits; otherwise the figures of an earlier one
  // would be told again.
  const OfflineSettlement* mining = withDeposits && depositSettlement ? depositSettlement() : nullptr;
  const bool deposits = mining && mining->Counts();
  if (deposits)
    for (const auto& [ore, t] : mining->porOre)
      if (t.Counts())
        line("· " + ore + ": " + amount(t.ore) + " " + label(LabelIndex::WelcomeOre) + ", " + amount(t.gold) + " " +
             label(LabelIndex::WelcomeGold));
  // Runs in both cases, so rows left visible by an earlier opening are hidden when the deposits
  // brought nothing.
  if (engine::SceneObject* rows = depositRows.Get()) rows->SetShown(deposits);

  // Gold is unsigned, so the comparison must come before the subtraction, which would wrap if gold
  // had gone down.
  if (p->gold > was.gold)
    line(label(LabelIndex::WelcomeGoldGained) + " " + DefinicoesGerais::FromatNumberToString(p->gold - was.gold));
  if (p->miningLvl > was.miningLvl)
    line(label(LabelIndex::MiningLevel) + " " + std::to_string(was.miningLvl) + " → " + std::to_string(p->miningLvl));
  if (p->smithingLvl > was.smithingLvl)
    line(label(LabelIndex::SmithingLevel) + " " + std::to_string(was.smithingLvl) + " → " +
         std::to_string(p->smithingLvl));
  const Player* player = Player::instance.Get();
  const bool stopped = player && player->resumed == ResumeResult::NoMaterials && withDeposits;
  if (stopped) line(label(LabelIndex::WelcomeStopped));

  if (lines.empty() && !deposits) return false;  // nothing happened: no panel

  // In 64 bits: a large attribute must not overflow the cap (it counts at most all the time away).
  const int64_t cap64 = int64_t{std::max(0, p->GetStatus("offlineTime"))} * DefinicoesGerais::multiplicadorTempoOffline;
  const int32_t cap = static_cast<int32_t>(std::min<int64_t>(cap64, std::numeric_limits<int32_t>::max()));
  // The min above makes the narrowing lossless. With a cap of 300, an absence of 7380 seconds
  // counts as 300 and the hint about the cap is added; an absence of 200 counts whole, without the
  // hint.
  const int32_t counted = std::min(std::max(awaySeconds, 0), cap);
  std::string time = label(LabelIndex::WelcomeAway) + " " + DefinicoesGerais::FormatTime(awaySeconds) + " · " +
                     DefinicoesGerais::FormatTime(counted) + " " + label(LabelIndex::WelcomeCounted);
  if (awaySeconds > cap) time += "\n" + label(LabelIndex::WelcomeCapHint);
  if (engine::TextBase* t = away.Get()) t->text = time;
  if (engine::TextBase* t = details.Get()) {
    // Both texts must be set before FitCard, which measures them by their line breaks.
    t->text = lines;
    FitCard(*t, deposits);
  }
  Object().MoveToLast();
  Object().SetShown(true);
  return true;
}

void WelcomeBack::FitCard(engine::TextBase& text, bool deposits) {
  // The card holds what it says: the time away (two lines more with the cap's hint), the
  // deposits' rows when shown, the lines of what happened, the button under them, centred
  // on the screen.
  engine::SceneObject* card = text.Object().Parent();
  engine::UiRect* box = text.Object().GetComponent<engine::UiRect>();
  if (!card || !box) return;
  const float lineH = text.fontSize * 1.3f;
  // Runs down the card as a cursor: each block is placed at top and then moves it by its own
  // height plus a gap of 6. From 62, a one-line time away leads to 116, and the deposits' rows to
  // 330.
  float top = kAwayTop;
  if (engine::TextBase* t = away.Get())
    if (auto* r = t->Object().GetComponent<engine::UiRect>()) {
      const float h = t->text.find('\n') == std::string::npos ? 48 : 72;
      r->SetBox(20, top, 440, h);
      top += h + 6;
    }
  if (engine::SceneObject* rows = depositRows.Get(); rows && deposits) {
    if (auto* r = rows->GetComponent<engine::UiRect>()) r->SetBox(0, top, 480, kRowsH);
    top += kRowsH + 6;
  }
  const size_t count = static_cast<size_t>(std::count(text.text.begin(), text.text.end(), '\n')) + 1;
  // Takes from the screen height of 960 a margin of 20 at both ends and everything on the card
  // besides the details. With top at 330 that leaves 490.
  const float most = 960 - 40 - top - 16 - 60 - 24;  // the card stays on the screen
  // Long lines wrap: room for one more line a few lines.
  const float height = std::min(most, lineH * static_cast<float>(count + (count + 2) / 3));
  box->SetBox(24, top, 432, height);
  const float buttonY = top + height + 16;
  if (engine::SceneObject* close = closeButton.Get())
    if (auto* r = close->GetComponent<engine::UiRect>()) r->SetBox(140, buttonY, 200, 60);
  const float cardH = buttonY + 60 + 24;
  // At the greatest height the card measures 920, and centring then gives exactly the 20 of the
  // margin.
  if (auto* r = card->GetComponent<engine::UiRect>()) r->SetBox(30, std::max(20.0f, (960 - cardH) / 2), 480, cardH);
}

// Every engine reference the panel holds needs its line here, or a cloned panel would keep
// pointing at the original's objects.
void WelcomeBack::RemapRefs(const engine::CloneMap& map) {
  away.Remap(map);
  details.Remap(map);
  depositRows.Remap(map);
  closeButton.Remap(map);
}
