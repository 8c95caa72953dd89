#pragma once
// The smithing list: one row per bar the smithing level allows, in catalogue order; rows
// unlocked later are appended at the end. Showing it again renames its rows.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/crafting/CraftingList.h"

struct BarCatalogue;

class CreateSmithing : public CraftingList<CreateSmithing, BarCatalogue> {
 public:
  /// The row template (carries a SetSmithing).
  std::shared_ptr<engine::SceneObject> barras;
  /// Bar code -> its row.
  std::map<std::string, engine::ObjectRef> barrasCriadas;

  /// The initial rows: every bar of level <= smithingLvl.
  void CreateBarras() { Build(); }
  /// Adds rows that became available, renames the others, removes those above the level.
  void CheckBars() {
    DropRows();
    AddRows();
  }
  /// Builds the row for bar code key, last in the list.
  void InstanciarObj(const std::string& key);

 private:
  friend BarCatalogue;
  float nextRefresh_ = 0;
};
