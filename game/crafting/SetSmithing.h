#pragma once
// One row of the smithing list (named after its bar's code): picking it shows the bar's
// description and starts smelting the bar.

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/crafting/CraftingList.h"

struct BarCatalogue;

class SetSmithing : public CraftingRow<SetSmithing, BarCatalogue> {
 public:
  /// The bar description panel template.
  std::shared_ptr<engine::SceneObject> barraDescricao;
  /// The row's own name text (the object named after the row followed by "Text").
  engine::Ref<engine::TextBase> barName;

  /// barName, found now when the row is picked before its first frame.
  engine::TextBase* NameText();

  void OnStart() override;
  void RemapRefs(const engine::CloneMap& map) override { barName.Remap(map); }

 private:
  void FindName();
};
