#pragma once
// One kind of bar in the inventory (catalogue codes "B0".."B11").

#include "game/state/InventoryEntry.h"

class Barras : public InventoryEntry {
 public:
  using InventoryEntry::InventoryEntry;
};
