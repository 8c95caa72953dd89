#pragma once
// "ActionStopButton" on the action bar: shown while a crafting action runs; a press stops
// it as a reset does (nothing runs, nothing is stored as running) and says so in the feed.

#include "engine/scene/Component.h"

class ActionStop : public engine::Cloneable<ActionStop> {
 public:
  void OnStart() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the session's action
};
