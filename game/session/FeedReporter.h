#pragma once
// What the feed tells the player as it happens: a level gained in mining or smithing, and
// a crafting action that stopped because its materials ran out (the action bar, ActionCaption,
// also says so, until another action starts). Refused purchases and the time-away results are
// posted where they happen.

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class FeedReporter : public engine::Cloneable<FeedReporter> {
 public:
  void OnStart() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the levels and the action

 private:
  void CheckLevels();
  void CheckAction();
  int32_t miningLvl_ = 0;
  int32_t smithingLvl_ = 0;
  bool running_ = false;
};
