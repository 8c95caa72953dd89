#pragma once
// The forging list: one row per piece of equipment the smithing level allows, in catalogue
// order (which is not by level); pieces unlocked later are appended at the end.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

class CreateEquipamentoForging : public engine::Cloneable<CreateEquipamentoForging> {
 public:
  /// The row template (carries a SetForgingEquipamento).
  std::shared_ptr<engine::SceneObject> equipamento;
  /// Equipment code -> its row.
  std::map<std::string, engine::ObjectRef> equipamentoCriadas;
  bool start = false;

  void CreateEquip();
  /// Adds rows that became available and removes those above the level; names stay as
  /// they were built.
  void CheckEquip();
  void InstanciarObj(const std::string& key);

  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return start && Object().ShownInHierarchy() ? nextRefresh_ : kNotDue; }

 private:
  void RefreshRows();
  float nextRefresh_ = 0;
};
