#pragma once
// The identifiers the games service and the advertising service know this game by. They
// are configuration of the build (assets/data/services.json), never part of the logic.

#include <array>
#include <string>
#include <string_view>

struct ServicesConfig {
  /// The four leaderboard keys, in the order saving reports them.
  static constexpr std::array<const char*, 4> kBoardKeys{"totalGold", "totalMiningLvl", "totalSmithingLvl", "resets"};

  std::string gamesApplicationId;
  std::array<std::string, 4> boardIds;  ///< by position in kBoardKeys; "" = not configured
  std::string adsApplicationId;
  std::string bannerUnitId;

  /// The leaderboard identifier of key; "" for any other key or one not configured.
  std::string BoardId(std::string_view key) const;

  /// The configuration in use: read from the assets on first use (a missing or broken file
  /// is logged and reads as empty: nothing is reported, the banner shows the game's tips).
  static const ServicesConfig& Get();
  /// Replaces the configuration in use (tests).
  static void Set(ServicesConfig config);
  /// Parses the file's text; throws std::runtime_error naming what is wrong.
  static ServicesConfig Parse(std::string_view text);
};
