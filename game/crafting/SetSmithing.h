#pragma once
// One row of the smithing list (named after its bar's code): picking it shows the bar's
// description and starts smelting the bar.

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class SetSmithing : public engine::Cloneable<SetSmithing> {
 public:
  /// The bar description panel template.
  std::shared_ptr<engine::SceneObject> barraDescricao;
  /// The row's own name text (the object named after the row followed by "Text").
  engine::Ref<engine::TextBase> barName;

  /// Shows the description in "BarDescriptionMainPanel" and starts smithing the row's bar.
  void Pick();
  /// Brings the row's materials line up to date.
  void Refresh();

  void OnCreate() override;
  void OnStart() override;
  void RemapRefs(const engine::CloneMap& map) override { barName.Remap(map); }

 private:
  void FindName();
  engine::TextBase* NameText();
};
