#pragma once
// A level-up button: buys one point of its attribute, or (a name with "X10") up to ten in
// a row, stopping at the first purchase short of gold (a refused ten says the gold missing
// for the points it did not buy). Both its price label and its twin's
// then show the prices from the new level, and the status panel is rewritten.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class PlayerStats;

class LevelStatus : public engine::Cloneable<LevelStatus> {
 public:
  engine::Ref<engine::Text> thisText;   ///< the price label inside this button
  engine::Ref<engine::Text> otherText;  ///< the price label inside the twin

  /// "AddForcaX10" -> "AddForca"; "AddForca" -> "AddForcaX10".
  static std::string TwinName(const std::string& name);
  bool IsX10() const;

  /// What a release over the button does.
  void Press();

  void OnCreate() override;
  void RemapRefs(const engine::CloneMap& map) override {
    thisText.Remap(map);
    otherText.Remap(map);
  }

 private:
  void FindTexts();
  /// The reply of a ten-step run that bought all but left points: the gold missing for them.
  static std::string ShortOfTen(const PlayerStats& stats, const std::string& key, int left);
};
