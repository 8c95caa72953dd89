#pragma once
// What the feed tells the player as it happens: a level gained in mining or smithing, and
// a crafting action that stopped because its materials ran out (the action bar also says
// so, until another action starts). Refused purchases and the time-away results are
// posted where they happen.

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class FeedReporter : public engine::Cloneable<FeedReporter> {
 public:
  /// The action bar's caption ("CurrentActionText"), which says when an action stopped.
  engine::Ref<engine::Text> actionCaption;
  engine::Color captionColor{1, 1, 1, 1};  ///< the caption's own colour
  engine::Color stoppedColor{1, 0.45f, 0.35f, 1};

  void OnStart() override;
  void OnUpdate() override;
  void RemapRefs(const engine::CloneMap& map) override { actionCaption.Remap(map); }

 private:
  void CheckLevels();
  void CheckAction();
  int32_t miningLvl_ = 0;
  int32_t smithingLvl_ = 0;
  bool running_ = false;
  bool showingStop_ = false;
  std::string stopText_;
};
