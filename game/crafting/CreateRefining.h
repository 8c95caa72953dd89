#pragma once
// The refining list: for every piece in the inventory that the smithing level allows, the
// refinement to its next grade. It follows the inventory every 2 seconds while shown.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/crafting/CraftingList.h"

struct RefiningCatalogue;

class CreateRefining : public CraftingList<CreateRefining, RefiningCatalogue> {
 public:
  /// The row template (carries a SetRefining and a button; its first eight children are
  /// the item icon's elements).
  std::shared_ptr<engine::SceneObject> itens;
  /// Inventory name of the piece refined -> (smithing level needed, row).
  std::map<std::string, std::pair<int64_t, engine::ObjectRef>> itensCriadas;
  /// Frame-clock time after which the next update may run.
  float timeSinceLastCheck = 0;
  /// Shown while the list has no rows.
  engine::ObjectRef emptyText;

  /// Adds rows for refinable pieces that have none, in inventory order.
  void InstanciateItens() {
    AddRows();
    RefreshRows();
  }
  /// Removes rows whose piece is gone or not refinable at the current level.
  void CheckItens() {
    DropRows();
    RefreshRows();
  }

  void RemapRefs(const engine::CloneMap& map) override { emptyText.Remap(map); }
};
