#pragma once
// What the deposits made while the game was closed, as the welcome-back summary shows it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Ore, gold and experience gained by the deposits of one ore (or by all of them).
struct OfflineTotals {
  int64_t ore = 0;
  int64_t gold = 0;
  int64_t exp = 0;
  /// Something was gained that the summary shows.
  bool Counts() const { return ore > 0 || gold > 0 || exp >= 1; }
};

struct OfflineSettlement {
  int32_t seconds = 0;  ///< the seconds counted (time away, capped)
  /// Totals per ore name, in the order the names first appeared.
  std::vector<std::pair<std::string, OfflineTotals>> porOre;
  /// The sum over the ore names that count.
  OfflineTotals total;
  bool Counts() const { return total.Counts(); }
};
