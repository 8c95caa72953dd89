#pragma once
// Storing and restoring the player record (and, on restore, the inventory).

class PlayerStats;

class SaveLoad {
 public:
  /// Reports the leaderboard scores when signed in (reportScores), then stores the player
  /// record under "jsonStats" and 1 under "excluirPrefs".
  static void Save();
  /// Sends the record's scores to the leaderboards; set by the leaderboards when they enter
  /// the scene (they sit above the record).
  static inline void (*reportScores)(const PlayerStats& stats) = nullptr;
  /// Restores the player record from "jsonStats" (member by member), then the inventory,
  /// then applies the save-format check. An unreadable record is kept aside and the
  /// record keeps its start values.
  static void Load();
};
