#pragma once
// The equipped slot: shows the tool in use and equips another. The tool in use is not
// counted in the inventory; it goes back there when another replaces it.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/state/Equipamentos.h"

class CreateEquipsEquiped : public engine::Cloneable<CreateEquipsEquiped> {
 public:
  /// The first one created.
  static engine::Ref<CreateEquipsEquiped> instance;

  /// Item code -> the icon shown in the slot (at most one entry).
  std::map<std::string, engine::ObjectRef> itemEquipadoInstanciado;
  /// Where the equipped icon is placed.
  engine::ObjectRef setItemEquip;
  /// Hidden after equipping (the selection panel).
  engine::ObjectRef panelToClose;
  /// The slot's icon template (eight elements, see ItemIcon).
  std::shared_ptr<engine::SceneObject> slotTemplate;
  /// Shown while nothing is equipped.
  engine::ObjectRef emptySlot;
  /// Says what the tool in use adds (strength and dexterity).
  engine::Ref<engine::TextBase> bonusText;

  /// A copy of template under parent, named rec.nome, showing rec.
  static engine::SceneObject& InstantiateLogic(const engine::SceneObject& tmpl, const Equipamentos& rec,
                                               engine::SceneObject& parent);
  /// Equips rec; start means it is being restored, not taken from the inventory.
  void EquipItem(Equipamentos key, bool start);

  /// The catalogue code of an equipment name: in the current language first, then in the
  /// other one (a tool equipped before a language switch); "" when none.
  static std::string CodeOfName(const std::string& base);

  void OnCreate() override;
  void OnStart() override;
  /// Follows the record when it changes under the slot (a deleted game started again).
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void Restore();
  void ShowBonus();
  std::string shown_;  // the name the slot shows; "" when empty
};
