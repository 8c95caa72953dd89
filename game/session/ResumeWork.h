#pragma once
// Resumed work: after the start has settled the time away, the crafting action that was
// running when the game was left starts again live, through the same path a pick on the
// crafting screens takes, when the materials for one unit are there.

#include <string>

class Player;

enum class ResumeResult {
  Nothing,      ///< no action was stored
  Resumed,      ///< it runs again
  NoMaterials,  ///< the materials ran out (offline, most often): it stays stopped
  Unknown,      ///< the stored text names nothing that can be made
};

/// Starts action (a bar code, an equipment code, or a refined piece's name "Name +N") again
/// on player when one unit can be made now.
ResumeResult ResumeWork(Player& player, const std::string& action);

/// Whether one unit of action can be made with what the inventory holds now.
bool HasMaterialsForOne(const std::string& action);
