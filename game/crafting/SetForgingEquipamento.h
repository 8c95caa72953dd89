#pragma once
// One row of the forging list (named after its piece's code): picking it shows the piece's
// description and starts forging it.

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/crafting/CraftingList.h"

struct EquipamentoCatalogue;

class SetForgingEquipamento : public CraftingRow<SetForgingEquipamento, EquipamentoCatalogue> {
 public:
  /// The equipment description panel template.
  std::shared_ptr<engine::SceneObject> equipamentoDescricao;
};
