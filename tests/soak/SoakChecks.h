#pragma once
// What the soak checks after every step of play.

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

/// Gold and lifetime gold at the last check.
struct Gold {
  uint64_t gold = 0;
  uint64_t total = 0;
  bool known = false;
};

/// Faults found by the checks that need nothing but the game's state in memory: gold that
/// wrapped below zero (more gold than was ever earned since the last check, or a value
/// only a wrap reaches), inventory entries below zero or filed under another name. fresh:
/// the state was just wiped or replaced, so last holds nothing to compare with.
std::vector<std::string> CheckState(Gold& last, bool fresh);

/// Faults found comparing the store with memory right after a save moment: every stored
/// text must be what memory holds, and restoring it must give memory's state back.
std::vector<std::string> CheckStoreMatchesMemory();

/// Faults found restoring the stored texts into fresh maps and a fresh record: each must
/// give back exactly the text it was restored from.
std::vector<std::string> CheckStoreReadsBack();

/// Faults found comparing the deposit records with their panels: every live deposit worker
/// has its record (one per code), with the same ore and what is left of it, and shows that.
std::vector<std::string> CheckDeposits();

/// The texts of the inventory's three maps and of the player record, as memory holds them.
std::string MemoryTexts();

}  // namespace soak
