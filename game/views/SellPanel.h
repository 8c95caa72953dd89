#pragma once
// The panel that sells an entry of the bag ("SellPanel" under "Overlays"): the item's picture,
// its name, how many are held and what each sells for, with "SellOneButton" and
// "SellAllButton" (each showing the gold it brings) and "SellCloseButton". A sale is credited
// as auto-sell credits it and told in the feed; selling all of a refined piece asks through
// the confirmation panel first. The panel stays open while something of the entry is left.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SellPanel : public engine::Cloneable<SellPanel> {
 public:
  /// The live panel (the first one created wins).
  static engine::Ref<SellPanel> instance;

  engine::Ref<engine::Text> itemName, held, each, onePrice, allPrice;
  engine::Ref<engine::Image> picture;
  engine::ObjectRef oneButton, allButton, closeButton;
  /// Called after every sale (the bag's columns follow at once).
  std::function<void()> onSold;

  /// Shows what nome offers; false (and the panel closed) when nothing of it may be sold.
  bool Open(const std::string& nome);
  void SellOne();
  /// Sells every unit; a refined piece asks first.
  void SellAll();
  void Close();
  bool IsOpen() const { return Object().Shown(); }
  const std::string& Nome() const { return nome_; }

  void OnCreate() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void Sell(int64_t count);
  std::string nome_;
};
