#pragma once
// Beside the top panel: the smithing level and experience, and a bar under each skill
// showing how far the experience is toward the next level. Refreshed once a second, as
// the top panel is; the mining labels are the top panel's own.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HeaderSkillBars : public engine::Cloneable<HeaderSkillBars> {
 public:
  engine::Ref<engine::Text> smithingLvlText;
  engine::Ref<engine::Text> smithingXpText;
  engine::Ref<engine::Text> miningNeedText;    ///< "/ needed" after the mining experience
  engine::Ref<engine::Text> smithingNeedText;  ///< "/ needed" after the smithing experience
  engine::Ref<engine::Image> miningBar;        ///< filled image
  engine::Ref<engine::Image> smithingBar;

  /// Fraction of the way through the level: experience / ExpToLvl(level), within [0, 1].
  static float Progress(float exp, int32_t level);

  void OnStart() override { Refresh(); }
  void OnUpdate() override;
  /// Due only while the levels or experience shown differ from the record's.
  double NextUpdateDue() const override;
  void Refresh();
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  float next_ = 0;
  // What the last refresh showed (levels below 0: nothing yet).
  int32_t miningLvl_ = -1;
  int32_t smithingLvl_ = -1;
  float miningExp_ = 0;
  float smithingExp_ = 0;
};
