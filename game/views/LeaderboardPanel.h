#pragma once
// The games service's own leaderboard screen (local backend): an overlay listing the four
// boards with the player's best score on each and when it was set.

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class LeaderboardPanel : public engine::Cloneable<LeaderboardPanel> {
 public:
  static constexpr const char* kName = "LeaderboardPanel";

  /// Per board, in the order of ServicesConfig::kBoardKeys.
  std::array<engine::Ref<engine::TextBase>, 4> scores;
  std::array<engine::Ref<engine::TextBase>, 4> whens;
  engine::Ref<engine::TextBase> playerName;
  /// Label-table entries: the text of a board without a score, "signed in as".
  int noScoreLabel = 0;
  int playerLabel = 0;

  /// Shows the panel over everything with the stored boards and the signed-in player.
  void Open(const std::string& player);
  void Close();
  /// Rewrites the rows from the store.
  void Refresh();

  void OnCreate() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  std::string player_;
};
