#pragma once
// Resumed work: after the start has settled the time away, the crafting action that was
// running when the game was left starts again live, through the same path a pick on the
// crafting screens takes, when the materials for one unit are there.

#include <cstdint>
#include <functional>
#include <string>

enum class ResumeResult {
  Nothing,      ///< no action was stored
  Resumed,      ///< it runs again
  NoMaterials,  ///< the materials ran out (offline, most often): it stays stopped
  Unknown,      ///< the stored text names nothing that can be made
};

/// How the session starts each kind of work (the same starts a pick on a crafting screen
/// makes): a bar, a piece of equipment, a refine of piece code to grade.
struct WorkStarts {
  std::function<void()> startBar;
  std::function<void()> startPiece;
  std::function<void(const std::string& code, int32_t grade)> startRefine;
};

/// Starts action (a bar code, an equipment code, or a refined piece's name "Name +N") again
/// through starts when one unit can be made now.
ResumeResult ResumeWork(const WorkStarts& starts, const std::string& action);

/// Whether one unit of action can be made with what the inventory holds now.
bool HasMaterialsForOne(const std::string& action);
