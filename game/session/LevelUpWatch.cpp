/*
 * Compares both skill levels with those of the previous update and shows a popup for a rise, with
 * the catalogue items that lie between the old level and the new. The first update of a started
 * game only notes the levels; without a started game the watch is dropped, so the next start takes
 * a new base.
 */
#include "game/session/LevelUpWatch.h"

#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/LevelUpPopup.h"

namespace {

// Empty while there is no translator; the popup's lines are then built without their words.
std::string label(int index) {
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}

// Names of the entries of catalogue whose level lies in (before, now], in catalogue order.
void opened(const DefinicoesItens::Mapa& catalogue, int32_t before, int32_t now, std::vector<std::string>& out) {
  // A rise from 4 to 7 names the items of levels 5, 6 and 7, so a jump over several levels skips
  // none and repeats none of level 4.
  for (const auto& [code, item] : catalogue)
    if (item.GetLevel() > before && item.GetLevel() <= now) out.push_back(item.GetNome());
}

}  // namespace

std::string LevelUpWatch::Title(const std::string& skill, int32_t now) {
  return label(skill == "mining" ? LabelIndex::LevelUpMining : LabelIndex::LevelUpSmithing) + " " +
         std::to_string(now) + "!";
}

std::string LevelUpWatch::Opens(const std::string& skill, int32_t before, int32_t now) {
  std::vector<std::string> names;
  // Any skill other than "mining" is treated as smithing.
  if (skill == "mining") {
    opened(DefinicoesItens::ores(), before, now, names);
  } else {
    opened(DefinicoesItens::barras(), before, now, names);
    opened(DefinicoesItens::equipamentos(), before, now, names);
  }
  if (names.empty()) return label(LabelIndex::LevelUpNothing);
  // A level that opens a whole family names the first few.
  constexpr size_t kNamed = 4;
  std::string out = label(LabelIndex::LevelUpOpens) + " ";
  for (size_t i = 0; i < names.size() && i < kNamed; ++i) out += (i ? ", " : "") + names[i];
  // With six names, four are written out and "(+2)" follows.
  if (names.size() > kNamed) out += " (+" + std::to_string(names.size() - kNamed) + ")";
  return out;
}

void LevelUpWatch::OnUpdate() {
  const Player* player = Player::instance.Get();
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (!player || !stats || !player->gameStarted) {
    watching_ = false;
    return;
  }
  const int32_t mining = stats->miningLvl, smithing = stats->smithingLvl;
  if (watching_) {
    if (mining > mining_) LevelUpPopup::Show(Title("mining", mining), Opens("mining", mining_, mining));
    if (smithing > smithing_) LevelUpPopup::Show(Title("smithing", smithing), Opens("smithing", smithing_, smithing));
  }
  watching_ = true;
  // Stored after both comparisons, and lower levels too: after a fall from 20 to 1, reaching 2
  // shows a popup again.
  mining_ = mining;
  smithing_ = smithing;
}
