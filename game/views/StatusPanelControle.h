#pragma once
// The status panel: gold, the two skills with their experience, the seven attributes
// (base and effective values), the free points, the resets, the time played, and the
// reset button, shown once the attribute total reaches its cap.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class StatusPanelControle : public engine::Cloneable<StatusPanelControle> {
 public:
  /// The live panel (the first one created wins).
  static engine::Ref<StatusPanelControle> statusPanelControle;

  using Label = engine::Ref<engine::Text>;
  Label goldText, levelText, expText, smithingLevelText, smithingExpText, pontosText;
  Label forcaText, destrezaText, gananciaText, sorteText, descobertaText, offlineTime, offlineEfficiency;
  Label forcaResetText, destrezaResetText, gananciaResetText, sorteResetText, descobertaResetText, offlineTimeReset,
      offlineEfficiencyReset;
  Label pontosAGastar, pontosAGastarText, resetText, timeOnLine;
  engine::ObjectRef resetBtn;

  /// Rewrites the whole panel.
  void EscreverStats();
  /// Rewrites the two experience lines ("current/needed", in the needed amount's colour).
  void EscreverSkillStats();
  /// Shows the reset button at the cap; hides the free points once none are left.
  void CheckResets();

  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the record
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void WriteRunning();
};
