#pragma once
// Putting another stored game in place of the one being played (an import, a backup).

#include <vector>

#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

/// The game in play is forgotten (every component answering "DeleteSave" drops what it
/// holds, so nothing of it is written back), the store gets entries as one save moment,
/// and the game scene is loaded again at its start panel: at the end of the frame, or at
/// once with now (between frames only, as the driver runs its commands).
void ReplaceGame(engine::World& world, const std::vector<engine::PrefEntry>& entries, bool now = false);
