#pragma once
// The seven lifetime totals, each in the number format with its colour, rewritten every
// frame while they are on screen.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class EscreverEstatisticas : public engine::Cloneable<EscreverEstatisticas> {
 public:
  using Label = engine::Ref<engine::Text>;
  Label totalGold, totalMinerios, totalBarras, totalEquip, totalRefinar, totalMinig, totalSmithing;

  /// Writes the seven labels.
  void Escrever();

  void OnStart() override { Escrever(); }
  void OnShow() override { Escrever(); }
  void OnUpdate() override {
    if (Object().ShownInHierarchy()) Escrever();
  }
  double NextUpdateDue() const override { return kNotDue; }  // follows the record
  void RemapRefs(const engine::CloneMap& map) override {
    for (Label* l : {&totalGold, &totalMinerios, &totalBarras, &totalEquip, &totalRefinar, &totalMinig, &totalSmithing})
      l->Remap(map);
  }
};
