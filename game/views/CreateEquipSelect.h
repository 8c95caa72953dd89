#pragma once
// The pickaxe list: one entry per pickaxe name held in the inventory, brought up to date
// each time the list becomes visible. Pressing an entry equips that tool.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

class CreateEquipSelect : public engine::Cloneable<CreateEquipSelect> {
 public:
  /// The entry template: an item icon (eight elements) that is a button, with a bonus
  /// line "Bonus" and a count "Quantity" after the icon's elements.
  std::shared_ptr<engine::SceneObject> entryTemplate;
  /// Item name -> its entry.
  std::map<std::string, engine::ObjectRef> objsInstanciados;
  /// Shown while the list is empty.
  engine::ObjectRef emptyText;

  /// Adds entries for tools that have none, drops those no longer held.
  void Refresh();

  void OnStart() override;
  void OnShow() override { Refresh(); }
  void RemapRefs(const engine::CloneMap& map) override { emptyText.Remap(map); }

 private:
  void Press(const std::string& nome);
};
