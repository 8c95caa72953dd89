#pragma once
// Level-up buttons made from a template: two per attribute under this object, each shown
// only while the gold handed in through SendGoldQtd pays for its purchase.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

class BroadCastAdd : public engine::Cloneable<BroadCastAdd> {
 public:
  std::array<std::string, 7> btns;
  std::array<std::string, 14> btnsNames;
  std::map<std::string, engine::ObjectRef> todosAddBtn;
  std::map<std::string, engine::ObjectRef> levelTexts;
  /// The button every level-up button is made from (it carries a LevelStatus).
  std::shared_ptr<const engine::SceneObject> buttonTemplate;
  uint64_t newGold = 0;
  uint64_t oldGold = 0;

  void SendGoldQtd(uint64_t qtd) { newGold = qtd; }

  void OnStart() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  /// The price of button name from its attribute's level text; nothing when unreadable.
  bool Price(const std::string& name, uint64_t& price);
};
