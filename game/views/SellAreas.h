#pragma once
// The bag's entries as pressable areas over the two text columns: each sellable entry's line
// is an area named by the entry's name, with the item's picture left of it, and a press
// calls onPick with the name. Only the lines in the list's view (and a margin round it) have
// an area: a small pool follows the scroll and the columns, so a bag of thousands costs what
// a screenful does. The equipped pickaxe alone (nothing of it for sale) has none.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalList.h"
#include "game/views/EscreverInventario.h"

/// Puts the picture of an inventory entry (tipo "Minerio", "Barra" or "Equipamento", its
/// catalogue code key) on img, in the item's colour.
void ShowEntryPicture(engine::Image& img, const std::string& tipo, const std::string& key);

class SellAreas : public engine::Cloneable<SellAreas> {
 public:
  engine::Ref<EscreverInventario> view;    ///< writes the columns the areas follow
  engine::Ref<engine::VerticalList> list;  ///< the list the columns' row scrolls in
  std::function<void(const std::string&)> onPick;
  float margin = 100;  ///< pixels above and below the view whose lines keep their areas

  /// A sellable entry of a column: its name, its line in the column's text (the first entry
  /// is on line 1, under the text's leading empty line) and what the picture needs.
  struct Entry {
    std::string nome;
    int64_t line = 0;
    std::string tipo, key;
  };
  const std::vector<Entry>& Column(size_t c) const { return columns_[c]; }
  /// Areas made so far (shown or waiting).
  size_t PoolSize() const { return pool_.size(); }
  /// The columns changed (a sale): read them again at the next update.
  void MarkDirty() { dirty_ = true; }
  /// Reads the columns again now, and places the areas.
  void Follow();

  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the view and the scroll
  void RemapRefs(const engine::CloneMap& map) override {
    view.Remap(map);
    list.Remap(map);
  }

 private:
  void Rebuild();
  void Place();
  engine::SceneObject& Slot(size_t i);

  std::array<std::vector<Entry>, 2> columns_;
  uint32_t seenWrites_ = 0;
  bool dirty_ = true;
  bool placedOnce_ = false;
  float placedTop_ = 0, placedHeight_ = 0;
  uint64_t version_ = 0, placedVersion_ = 0;
  std::vector<engine::ObjectRef> pool_;
  std::vector<engine::Ref<engine::Image>> icons_;  ///< each area's picture, beside pool_
};
