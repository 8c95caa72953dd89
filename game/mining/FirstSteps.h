#pragma once
// The first-run guide ("GuideCard") on the Mine tab: five first steps (research a deposit,
// mine, keep ore by switching a deposit's auto-sell off, smelt a bar, forge a pickaxe and
// equip it), each ticked as it is done. Dismissed ("GuideDismissButton") or done, it is
// not shown again: a device setting, kept beside the banner's, not in the saved game.

#include <array>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class ManageActionBoxes;

class FirstSteps : public engine::Cloneable<FirstSteps> {
 public:
  static constexpr size_t kSteps = 5;
  static constexpr const char* kSettingsTable = "settings";
  static constexpr const char* kDoneKey = "guideDone";
  static constexpr const char* kStepsKey = "guideSteps";
  /// Seconds the card says all is done before it goes.
  static constexpr float kDoneFor = 4;
  /// Seconds between looks at the steps.
  static constexpr float kCheckEvery = 0.25f;

  engine::Ref<ManageActionBoxes> slots;  ///< the slot manager, whose deposits are looked at
  engine::ObjectRef card;                ///< "GuideCard"
  std::array<engine::Ref<engine::Text>, kSteps> marks;
  std::array<engine::Ref<engine::Text>, kSteps> lines;
  engine::Ref<engine::Text> doneLine;

  /// Which steps the game in play shows done (a step once ticked stays ticked).
  std::array<bool, kSteps> Done() const { return ticked_; }
  /// Dismisses the guide for good.
  void Dismiss();

  void OnUpdate() override;
  double NextUpdateDue() const override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  std::array<bool, kSteps> Check() const;
  void Show();
  bool Finished() const;

  std::array<bool, kSteps> ticked_{};
  bool finished_ = false;
  bool read_ = false;
  float doneUntil_ = -1;
  float nextCheck_ = 0;
  // What the workers last showed, and the slot manager's count of changes it was read at.
  mutable bool workersRead_ = false;
  mutable uint64_t workersAt_ = 0;
  mutable bool anyDeposit_ = false;
  mutable bool keeping_ = false;
};
