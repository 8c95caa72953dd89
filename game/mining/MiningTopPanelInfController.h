#pragma once
// The top panel: the player's gold, mining level and mining experience within the level,
// refreshed at most once a second (gold that changes many times in a second is shown once).

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

class MiningTopPanelInfController : public engine::Cloneable<MiningTopPanelInfController> {
 public:
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::Text> miningLvlText;
  engine::Ref<engine::Text> miningXpText;
  int32_t miningLvl = -1;  // level last shown: the first refresh always writes it
  float miningXp = 0;
  uint64_t gold = 0;
  engine::Color goldColor{0, 0, 0, 0};
  engine::Color expColor{0, 0, 0, 0};
  engine::Color cor{0, 0, 0, 0};
  float lastTime = 0;

  void OnUpdate() override;
  /// Due only while the gold, level or experience shown differs from the record's.
  double NextUpdateDue() const override;
  void RemapRefs(const engine::CloneMap& map) override {
    goldText.Remap(map);
    miningLvlText.Remap(map);
    miningXpText.Remap(map);
  }
};
