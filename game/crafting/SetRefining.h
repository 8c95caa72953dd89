#pragma once
// One row of the refining list: what it refines (the owned piece, its code, the grade it
// makes) and the pick, bound to the row's button. The row is named after the refined piece.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

class SetRefining : public engine::Cloneable<SetRefining> {
 public:
  /// The refining description panel template.
  std::shared_ptr<engine::SceneObject> refiningDescricao;
  /// Inventory name of the piece to refine.
  std::string nomeDoItem;
  /// Name of the refined piece: catalogue name, " +" and the new grade.
  std::string nomeDoItemNovo;
  /// Equipment code, "E0".."E25".
  std::string itemCode;
  /// The new grade.
  int32_t melhoria = 0;

  /// Shows the description in "RefinarDescriptionMainPanel" and starts refining.
  void CallRefining();
  const std::string& GetItemCode() const { return itemCode; }
  int32_t GetMelhoria() const { return melhoria; }
  void setNome(std::string n) { nomeDoItem = std::move(n); }
  void setMelhoria(int32_t m) { melhoria = m; }
  void setNomeItemNovo(std::string n) { nomeDoItemNovo = std::move(n); }
  void setItemCode(std::string n) { itemCode = std::move(n); }

  /// Brings the row's line of pieces held up to date.
  void Refresh();

  void OnCreate() override;
};
