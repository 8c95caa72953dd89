#pragma once
// The box at the end of the deposit list that sells one more slot; the price grows
// tenfold with every slot owned.

#include <cstdint>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ManageActionBoxesBuy : public engine::Cloneable<ManageActionBoxesBuy> {
 public:
  /// What the slot manager does with a bought slot (its AddActionBoxes): the box that held
  /// the buy box, and the buy box.
  using AddActionBoxes = std::function<void(engine::SceneObject& box, engine::SceneObject& buyBox)>;

  engine::ObjectRef mainParent;
  /// The slot manager's part in a purchase, handed over with mainParent when it makes the box.
  AddActionBoxes addActionBoxes;
  engine::ObjectRef parent;
  engine::Ref<engine::TextBase> costToBuyText;
  engine::Ref<engine::Button> buyButton;
  int64_t costToBuy = 0;

  /// Price of the next slot for a player owning slots: 10^(slots + 1) in single precision.
  static int64_t PriceFor(int32_t slots);

  /// Buys the slot when the player has the price; otherwise nothing happens.
  void Buy();
  void SetMainParent(engine::SceneObject& mp, AddActionBoxes add) {
    mainParent = mp;
    addActionBoxes = std::move(add);
  }
  void SetParent(engine::SceneObject& p) { parent = p; }
  void SetCostToBuy(int64_t ctb) { costToBuy = ctb; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the gold
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  int8_t affordable_ = -1;  // what the button showed last: -1 not yet, 0 no, 1 yes
};
