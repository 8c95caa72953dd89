#pragma once
// The leaderboards of the game scene: reports the four scores to the games service and
// opens its leaderboard screen.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class PlayerStats;

class Leaderboard : public engine::Cloneable<Leaderboard> {
 public:
  /// The live leaderboards (the first one created wins).
  static engine::Ref<Leaderboard> placar;

  /// Reports valor, as a signed 64-bit score, to the leaderboard of key tipo ("totalGold",
  /// "totalMiningLvl", "totalSmithingLvl", "resets"); any other key reports nothing.
  void SetPlacar(const std::string& tipo, uint64_t valor);
  /// Reports the four scores of stats in the order saving does.
  void ReportAll(const PlayerStats& stats);
  /// The leaderboard button: reports the four scores (signed in or not), then opens the
  /// service's leaderboard screen.
  void ShowLeaderboard();

  void OnCreate() override;
  void OnDestroy() override;
};
