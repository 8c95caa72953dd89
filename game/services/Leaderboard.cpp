/*
 * Turns the player's statistics into score reports. Saving reaches it through a plain function
 * hooked into SaveLoad, and the button through ShowLeaderboard; both end in ReportAll, which sends
 * each score by way of SetPlacar.
 */
#include "game/services/Leaderboard.h"

#include "engine/platform/Log.h"
#include "game/services/GamesService.h"
#include "game/services/ServicesConfig.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveLoad.h"

engine::Ref<Leaderboard> Leaderboard::placar;

namespace {
// The hook stays set after a board is destroyed, so it looks up the live board at each call and
// does nothing without one.
void reportScores(const PlayerStats& stats) {
  if (Leaderboard* board = Leaderboard::placar.Get()) board->ReportAll(stats);
}
}  // namespace

void Leaderboard::OnCreate() {
  if (!placar) placar = this;
  SaveLoad::reportScores = reportScores;
}

void Leaderboard::OnDestroy() {
  // A duplicate going away must not clear the reference to the first board.
  if (placar.Get() == this) placar = {};
}

void Leaderboard::SetPlacar(const std::string& tipo, uint64_t valor) {
  const std::string board = ServicesConfig::Get().BoardId(tipo);
  if (board.empty()) return;
  // tipo is captured by value because a service may call back after this method has returned.
  GamesService::Platform().ReportScore(static_cast<int64_t>(valor), board, [tipo](bool success) {
    engine::log::Debug(std::string("score ") + tipo + (success ? " reported" : " not reported"));
  });
}

void Leaderboard::ReportAll(const PlayerStats& stats) {
  SetPlacar("totalGold", stats.totalGold);
  SetPlacar("totalMiningLvl", stats.totalMiningLvl);
  SetPlacar("totalSmithingLvl", stats.totalSmithingLvl);
  // Widened with its sign: a negative count stays the same negative score.
  SetPlacar("resets", static_cast<uint64_t>(static_cast<int64_t>(stats.resets)));
}

void Leaderboard::ShowLeaderboard() {
  if (const PlayerStats* stats = PlayerStats::stats.Get()) ReportAll(*stats);
  GamesService::Platform().ShowLeaderboardUI();
}
