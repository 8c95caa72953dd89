#pragma once
// "GoldRateText" in the header: the gold a second that the running deposits bring (those
// selling their ore as they mine it), "+36/s"; empty while none does.

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class ManageActionBoxes;

class GoldRateText : public engine::Cloneable<GoldRateText> {
 public:
  engine::Ref<ManageActionBoxes> slots;  ///< the slot manager whose workers are summed
  engine::Ref<engine::TextBase> text;

  /// The gold a second of the slot manager's running, selling deposits.
  int64_t Rate() const;

  void OnUpdate() override;
  // Summed again only when a worker changed, in the frame that changed it.
  double NextUpdateDue() const override { return kNotDue; }
  void RemapRefs(const engine::CloneMap& map) override {
    slots.Remap(map);
    text.Remap(map);
  }

 private:
  uint64_t summedAt_ = 0;
  bool summed_ = false;
};
