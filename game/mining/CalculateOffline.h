#pragma once
// The deposits' time away: every record pays out ore (or gold) and mining experience for
// the seconds it could have run, capped by "offlineTime" and scaled by
// "offlineEfficiency" against the ore's level; emptied records are dropped.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/mining/IndividualActionStats.h"

class PlayerStats;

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

/// Settles records for tempoOffline seconds away on stats (gold, inventory, totals,
/// experience), shrinks them and removes at most 50 emptied ones. Records of ores the
/// catalogue does not know are left as they are.
OfflineSettlement CalculateOffline(std::vector<IndividualActionStats>& records, PlayerStats& stats,
                                   int32_t tempoOffline);
