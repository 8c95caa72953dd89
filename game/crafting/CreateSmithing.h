#pragma once
// The smithing list: one row per bar the smithing level allows, in catalogue order; rows
// unlocked later are appended at the end.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

class CreateSmithing : public engine::Cloneable<CreateSmithing> {
 public:
  /// The row template (carries a SetSmithing).
  std::shared_ptr<engine::SceneObject> barras;
  /// Bar code -> its row.
  std::map<std::string, engine::ObjectRef> barrasCriadas;
  /// The list has been built once.
  bool start = false;

  /// The initial rows: every bar of level <= smithingLvl.
  void CreateBarras();
  /// Adds rows that became available, renames the others, removes those above the level.
  void CheckBars();
  /// Builds the row for bar code key, last in the list.
  void InstanciarObj(const std::string& key);

  void OnStart() override;
  void OnShow() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return start && Object().ShownInHierarchy() ? nextRefresh_ : kNotDue; }

 private:
  void RefreshRows();
  float nextRefresh_ = 0;
};
