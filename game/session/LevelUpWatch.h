#pragma once
// Watches the two skill levels during play and shows the level-up popup when one rises,
// with what the new level opens. Levels restored at the start, lowered by a reset or set
// by a new game are no level-up.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class LevelUpWatch : public engine::Cloneable<LevelUpWatch> {
 public:
  /// The popup's two lines for a skill ("mining" or "smithing") that rose from before to
  /// now, in the language in use.
  static std::string Title(const std::string& skill, int32_t now);
  static std::string Opens(const std::string& skill, int32_t before, int32_t now);

  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the levels

 private:
  bool watching_ = false;
  int32_t mining_ = 0, smithing_ = 0;
};
