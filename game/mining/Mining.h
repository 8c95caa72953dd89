#pragma once
// One ore button of the ore list: a press shows the ore's description (name, level, time
// per action, gold and experience per unit) and records the ore as the chosen action,
// unless a crafting action is running, which it leaves alone.

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Mining : public engine::Cloneable<Mining> {
 public:
  /// Template of the description panel; its texts are filled by their names.
  std::shared_ptr<const engine::SceneObject> oreDescriptionPanel;
  /// Where the description goes: the scene object "OreDescriptionPanel".
  engine::ObjectRef whereToSpawn;
  /// The button's picture and its label (the ore's name).
  engine::Ref<engine::Image> picture;
  engine::Ref<engine::TextBase> label;

  /// The press on the button of the ore this object is named after.
  void Escolher();

  void OnCreate() override;
  void OnStart() override;
  void RemapRefs(const engine::CloneMap& map) override {
    whereToSpawn.Remap(map);
    picture.Remap(map);
    label.Remap(map);
  }
};
