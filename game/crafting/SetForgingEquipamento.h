#pragma once
// One row of the forging list (named after its piece's code): picking it shows the piece's
// description and starts forging it.

#include <memory>

#include "engine/scene/SceneObject.h"

class SetForgingEquipamento : public engine::Cloneable<SetForgingEquipamento> {
 public:
  /// The equipment description panel template.
  std::shared_ptr<engine::SceneObject> equipamentoDescricao;

  /// Shows the description in "EquipamentoDescriptionMainPanel" and starts forging.
  void Pick();
  /// Brings the row's materials line up to date.
  void Refresh();

  void OnCreate() override;
};
