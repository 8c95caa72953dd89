#pragma once
// The forging list: one row per piece of equipment the smithing level allows, in catalogue
// order (which is not by level); pieces unlocked later are appended at the end.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/crafting/CraftingList.h"

struct EquipamentoCatalogue;

class CreateEquipamentoForging : public CraftingList<CreateEquipamentoForging, EquipamentoCatalogue> {
 public:
  /// The row template (carries a SetForgingEquipamento).
  std::shared_ptr<engine::SceneObject> equipamento;
  /// Equipment code -> its row.
  std::map<std::string, engine::ObjectRef> equipamentoCriadas;

  void CreateEquip() { Build(); }
  /// Adds rows that became available and removes those above the level; names stay as
  /// they were built (a language switch renames them).
  void CheckEquip() {
    DropRows();
    AddRows();
  }
  void InstanciarObj(const std::string& key);

  void OnCreate() override;

 private:
  friend EquipamentoCatalogue;
  float nextRefresh_ = 0;
};
