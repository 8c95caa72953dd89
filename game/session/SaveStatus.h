#pragma once
// A line on screen while the game cannot be saved: it says why (no space left, a read-only
// store, ...) and stays until a save moment lands again. The terminal hears of each failed
// moment from the store; this is what a player at the window sees.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

class SaveStatus : public engine::Cloneable<SaveStatus> {
 public:
  /// Builds the line, hidden, as a child "SaveProblem" of parent in box.
  static SaveStatus& Build(engine::SceneObject& parent, engine::Rect box);

  /// The line for a store's problem in the player's language ("" when it saves).
  static std::string LineFor(const std::string& problem, const std::string& language);
  /// The save panel's line when the game in play could not be kept as a backup for problem,
  /// so nothing replaced it, in the player's language.
  static std::string NotReplacedLine(const std::string& problem, const std::string& language);

  engine::ObjectRef label;  ///< the line's text

  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the save moments
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  std::string shown_;  // the problem the line says now
};
