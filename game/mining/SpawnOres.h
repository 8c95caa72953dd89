#pragma once
// The list of discovered ores: one button per ore from M0 up to the discovered count, in
// code order, each named after its code and showing the ore's name.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

class SpawnOres : public engine::Cloneable<SpawnOres> {
 public:
  /// Template of one ore button (it carries a Mining): an image, then the name's text.
  std::shared_ptr<const engine::SceneObject> oreClickable;
  int32_t oresDescobertos = 0;

  void CheckOresDescobertos();
  void InstantiateNewOres(const std::string& name, const std::string& fullOreCode);

  void OnStart() override;
  void OnShow() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }
};
