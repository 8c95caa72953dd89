#pragma once
// What the deposits tell the player through the information feed: a deposit found, one
// run dry, a slot bought, and what each ore brought while the player was away.

#include <cstdint>
#include <string>

namespace mining_feed {

/// Message n of the message table followed by tail, posted to the feed (when there is one).
void PostMessage(int32_t n, const std::string& tail = "");
/// One line for an ore's time away: "Offline progress | Copper  Ore: 300  Gold: 0  Exp: 300".
std::string OfflineLine(const std::string& nome, int64_t ore, int64_t gold, int64_t exp);

}  // namespace mining_feed
