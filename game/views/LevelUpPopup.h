#pragma once
// "LevelUpPopup": a skill's new level and what it opens (ores for mining; bars and pieces
// for smithing), shown for a few seconds over the screen. It lets the pointer through.

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class LevelUpPopup : public engine::Cloneable<LevelUpPopup> {
 public:
  /// The live popup (the first one created wins).
  static engine::Ref<LevelUpPopup> instance;
  static constexpr float kShowFor = 3.5f;

  engine::Ref<engine::Text> title;  ///< "Mining level 12"
  engine::Ref<engine::Text> opens;  ///< "Now open: Iron, Iron Bar"

  /// Shows the popup with these lines (again from the start when it is up already).
  static void Show(const std::string& titleText, const std::string& opensText);

  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return until_ < 0 ? kNotDue : until_; }
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  float until_ = -1;
};
