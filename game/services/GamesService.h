#pragma once
// What the game asks of the platform's games service: sign-in of the local player, score
// reports and the service's own leaderboard screen. The platform provides one service for
// the whole run; until another is set, the local backend serves.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GamesService {
 public:
  /// The client configuration the service is initialised with.
  struct ClientConfiguration {
    std::string applicationId;
  };
  using Completion = std::function<void(bool success)>;

  virtual ~GamesService() = default;

  /// The default configuration of this game (its application identifier).
  static ClientConfiguration DefaultConfiguration();

  virtual void Initialize(const ClientConfiguration& config) = 0;
  /// Switches the service's own diagnostic logging on or off.
  virtual void SetDebugLog(bool on) = 0;
  /// Makes this service the platform's active social service.
  virtual void Activate() = 0;
  /// Authenticates the local player; done is told the outcome.
  virtual void Authenticate(Completion done) = 0;
  virtual bool IsAuthenticated() const = 0;
  /// The signed-in player's name ("" while nobody is signed in).
  virtual std::string PlayerName() const = 0;
  /// Reports score to the leaderboard boardId; done is told whether it landed.
  virtual void ReportScore(int64_t score, const std::string& boardId, Completion done) = 0;
  /// Opens the service's own leaderboard screen.
  virtual void ShowLeaderboardUI() = 0;

  /// The service in use.
  static GamesService& Platform();
  /// Replaces the service in use (tests); null brings the local backend back.
  static void SetPlatform(std::unique_ptr<GamesService> service);
};
