#pragma once
// The deposits' time away: every record pays out ore (or gold) and mining experience for
// the seconds it could have run, capped by "offlineTime" and scaled by
// "offlineEfficiency" against the ore's level; emptied records are dropped.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/mining/IndividualActionStats.h"
#include "game/production/OfflineSettlement.h"

class PlayerStats;

/// Settles records for tempoOffline seconds away on stats (gold, inventory, totals,
/// experience), shrinks them and removes at most 50 emptied ones. Records of ores the
/// catalogue does not know are left as they are.
OfflineSettlement CalculateOffline(std::vector<IndividualActionStats>& records, PlayerStats& stats,
                                   int32_t tempoOffline);
