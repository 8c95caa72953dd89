#include "game/session/FeedReporter.h"

#include <string>

#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/ControlInfField.h"

namespace {
std::string label(int index) {
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}
std::string message(int index) {
  MessagesTranslator* m = MessagesTranslator::instance.Get();
  return m ? m->GetMessage(index) : std::string();
}
bool runs(const Player& p) { return p.smithing || p.forging || p.refining; }
}  // namespace

void FeedReporter::OnStart() {
  // Starts once the record is restored: the restored levels are not news.
  if (PlayerStats* stats = PlayerStats::stats.Get()) {
    miningLvl_ = stats->miningLvl;
    smithingLvl_ = stats->smithingLvl;
  }
  if (Player* p = Player::instance.Get()) running_ = runs(*p);
}

void FeedReporter::OnUpdate() {
  CheckLevels();
  CheckAction();
}

void FeedReporter::CheckLevels() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  // A reset lowers the mining level: taken in silence.
  if (stats->miningLvl > miningLvl_)
    ControlInfField::Post(label(LabelIndex::FeedMiningLevelUp) + " " + std::to_string(stats->miningLvl));
  if (stats->smithingLvl > smithingLvl_)
    ControlInfField::Post(label(LabelIndex::FeedSmithingLevelUp) + " " + std::to_string(stats->smithingLvl));
  miningLvl_ = stats->miningLvl;
  smithingLvl_ = stats->smithingLvl;
}

void FeedReporter::CheckAction() {
  Player* p = Player::instance.Get();
  if (!p || !p->gameStarted) return;
  const bool now = runs(*p);
  // Cleared, replaced by a reset or a language switch, the action's name is gone; an action
  // that stopped on its own keeps it: its materials ran out (the action bar says so too).
  if (running_ && !now && !p->currentAction.empty()) ControlInfField::Post(message(20));
  running_ = now;
}
