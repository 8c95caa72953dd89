#pragma once
// The local backend of the games service: the local player is the system user, and the four
// leaderboards live in a table of their own ("leaderboards") in the store's database, one row
// per leaderboard identifier with the best score and when it was set. They are not saved
// game: listings and exports of the save leave them out, and deleting the save keeps them,
// as an online service would.

#include <functional>
#include <optional>
#include <string>

#include "engine/storage/StoreTables.h"
#include "game/services/GamesService.h"

/// One leaderboard as the local service keeps it.
struct LocalBoard {
  bool set = false;  ///< a score was ever reported
  int64_t best = 0;
  std::string when;  ///< UTC moment the best was set
};

class LocalGamesService : public GamesService {
 public:
  static constexpr const char* kTable = "leaderboards";

  /// Makes every sign-in of the local service fail (the --sign-in fail option, tests).
  static void SetSignInFails(bool fails);
  static bool SignInFails();

  /// The board boardId as stored in tables (unset, with a log line, when its row cannot be read).
  static LocalBoard ReadBoard(const engine::StoreTables& tables, const std::string& boardId);
  /// Keeps score as the board's best when it beats the stored best (or none is stored, or
  /// the stored row cannot be read: that row is kept aside first); when is the moment it is
  /// set. True when it became the best; false when it did not, or when writing it failed
  /// (the reason then in *problem, and logged).
  static bool Record(engine::StoreTables& tables, const std::string& boardId, int64_t score, const std::string& when,
                     std::string* problem = nullptr);
  /// The system user's name ("Player" when the system names nobody).
  static std::string SystemUserName();

  void Initialize(const ClientConfiguration& config) override;
  void SetDebugLog(bool on) override { debugLog_ = on; }
  void Activate() override;
  void Authenticate(Completion done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string PlayerName() const override { return authenticated_ ? player_ : std::string(); }
  void ReportScore(int64_t score, const std::string& boardId, Completion done) override;
  void ShowLeaderboardUI() override;
  /// The scene's leaderboard screen, handed over by its builder: opens it for the player
  /// named; false when it is gone.
  static inline std::function<bool(const std::string& player)> leaderboardScreen;

 private:
  void Note(const std::string& line) const;
  std::string applicationId_;
  bool debugLog_ = false;
  bool authenticated_ = false;
  std::string player_;
};
