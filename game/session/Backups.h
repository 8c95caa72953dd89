#pragma once
// Rolling backups of the stored game: the last 8 save moments kept as generations (the
// game's keys, whole) in a table of their own in the store's database. At most one new
// generation per start and one per 10 minutes of play; restoring one first keeps the game
// in play as a generation, so a restore can be undone.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

class Backups {
 public:
  static constexpr size_t kKeep = 8;
  static constexpr double kEvery = 600;  ///< seconds of play between two generations
  static constexpr const char* kTable = "backups";

  struct Info {
    int n = 0;         ///< 1 = newest
    std::string key;   ///< the row's key
    std::string when;  ///< ISO 8601 UTC
    uint64_t gold = 0;
    int32_t miningLvl = 0;
    int32_t smithingLvl = 0;
  };

  /// How a restore's reason starts when the game in play could not be kept first.
  static constexpr std::string_view kNotKept = "the game in play could not be kept as a backup: ";

  /// Keeps the stored game (as the store holds it now) as the newest generation and drops
  /// the oldest beyond kKeep. Nothing when the store holds no game. "" when kept (or there
  /// is nothing to keep), else why its row could not be written, logged too; the
  /// generations kept before then stay as they were.
  static std::string Take(engine::World& world);
  /// The generations, newest first.
  static std::vector<Info> List(engine::World& world);
  /// Replaces the game with generation n of List (1 = newest), keeping the game in play as
  /// a generation first. A generation is checked whole as an imported save is (its keys
  /// the game's, each of its kind, each text readable, no member twice): false, with the
  /// reason in *why and the game in play untouched, when there is no such generation or
  /// it fails, or when the game in play cannot be kept (the reason then starts with kNotKept).
  static bool Restore(engine::World& world, int n, bool now = false, std::string* why = nullptr);
  /// Saves the game in play and keeps it as the newest generation (before it is replaced):
  /// "" when both landed, else why not (then nothing may replace the game in play).
  static std::string KeepCurrent(engine::World& world);
  /// Removes every generation.
  static void Clear(engine::World& world);
  /// The generations as the driver's `backups` prints them: a JSON list, newest first.
  static std::string ListJson(engine::World& world);
};
