#pragma once
// "GoldRateText" in the header: the gold a second that the running deposits bring (those
// selling their ore as they mine it), "+36/s"; empty while none does.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class ManageActionBoxes;

class GoldRateText : public engine::Cloneable<GoldRateText> {
 public:
  /// How often the rate is summed again, in seconds of the frame clock.
  static constexpr float kEvery = 0.5f;

  engine::Ref<ManageActionBoxes> slots;  ///< the slot manager whose workers are summed
  engine::Ref<engine::TextBase> text;

  /// The gold a second of the slot manager's running, selling deposits.
  int64_t Rate() const;

  void OnUpdate() override;
  double NextUpdateDue() const override { return next_; }
  void RemapRefs(const engine::CloneMap& map) override {
    slots.Remap(map);
    text.Remap(map);
  }

 private:
  float next_ = 0;
};
