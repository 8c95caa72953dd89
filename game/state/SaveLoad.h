#pragma once
// Storing and restoring the player record (and, on restore, the inventory).

class SaveLoad {
 public:
  /// Reports the leaderboard scores when signed in, then stores the player record under
  /// "jsonStats" and 1 under "excluirPrefs".
  static void Save();
  /// Restores the player record from "jsonStats" (member by member), then the inventory,
  /// then applies the save-format check. An unreadable record is kept aside and the
  /// record keeps its start values.
  static void Load();
};
