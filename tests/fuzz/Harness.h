#pragma once
// What every fuzz target checks: the game never crashes or hangs on a player's files, and
// a stored text is either restored whole or kept aside, never partly lost.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/storage/PrefStore.h"

namespace fuzz {

/// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Fills a store as fill does, then (1) restores the player record and the inventory from
/// it and checks that each stored key was restored whole or kept aside, and (2) plays a
/// start of the real game scene on it: the start control, a few seconds, a pause and its
/// save. A finding aborts with a line that names it.
void StartOn(const std::function<void(engine::PrefStore&)>& fill);

/// Aborts with why: libFuzzer keeps the input that got here.
[[noreturn]] void Finding(std::string_view why);

}  // namespace fuzz
