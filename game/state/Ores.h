#pragma once
// One kind of ore in the inventory (catalogue codes "M0".."M10").

#include "game/state/InventoryEntry.h"

class Ores : public InventoryEntry {
 public:
  using InventoryEntry::InventoryEntry;
};
