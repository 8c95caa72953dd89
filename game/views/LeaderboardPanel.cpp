/*
 * Fills the leaderboard overlay from the stored boards each time it opens. Open keeps the player's
 * name, has Refresh rewrite the rows and only then raises and shows the panel, so old rows are not
 * seen. Close, also reached through the Dismiss message, merely hides it. One index ties together
 * a board's id, its score text and its date text.
 */
#include "game/views/LeaderboardPanel.h"

#include "engine/scene/World.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/Messages.h"
#include "game/services/LocalGamesService.h"
#include "game/services/ServicesConfig.h"

namespace {

std::string label(int index) {
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}

// "2026-03-01T12:00:00Z" -> "2026-03-01 12:00 UTC": the moment as a player reads it.
std::string readable(const std::string& utc) {
  // Text that is too short or has no T after the date is returned unchanged, which also keeps both
  // substr calls in range.
  if (utc.size() < 16 || utc[10] != 'T') return utc;
  return utc.substr(0, 10) + " " + utc.substr(11, 5) + " UTC";
}

std::string score(size_t board, int64_t best) {
  // Gold reads in the game's number format; levels and resets as they are (with their sign).
  if (board == 0 && best >= 0) return DefinicoesGerais::FormatNumber(static_cast<uint64_t>(best)).first;
  // Negative gold comes here too, because as an unsigned number -5 would read
  // 18446744073709551611.
  return std::to_string(best);
}

}  // namespace

void LeaderboardPanel::OnCreate() {
  engine::Listen(*this, msg::Dismiss, [this] { Close(); });
}

void LeaderboardPanel::RemapRefs(const engine::CloneMap& map) {
  for (auto& s : scores) s.Remap(map);
  for (auto& w : whens) w.Remap(map);
  playerName.Remap(map);
}

void LeaderboardPanel::Open(const std::string& player) {
  player_ = player;
  Refresh();
  Object().MoveToLast();
  Object().SetShown(true);
}

void LeaderboardPanel::Close() { Object().SetShown(false); }

void LeaderboardPanel::Refresh() {
  const engine::StoreTables& tables = GetWorld().Tables();
  const ServicesConfig& config = ServicesConfig::Get();
  for (size_t i = 0; i < scores.size(); ++i) {
    const LocalBoard board = LocalGamesService::ReadBoard(tables, config.boardIds[i]);
    if (engine::TextBase* t = scores[i].Get()) {
      // A board without a score says so in a quieter line.
      t->text = board.set ? score(i, board.best) : label(noScoreLabel);
      // Size and weight are set in both cases, so a row regains its full look once its board has a
      // score.
      t->fontSize = board.set ? 28.0f : 19.0f;
      t->bold = board.set;
    }
    if (engine::TextBase* t = whens[i].Get()) t->text = board.set ? readable(board.when) : "";
  }
  if (engine::TextBase* t = playerName.Get()) t->text = player_.empty() ? "" : label(playerLabel) + " " + player_;
}
