#pragma once
// Chooses the interface language when the game scene is made: Portuguese on a Portuguese
// system, English on any other. Once the start has restored the record (with the language
// the player chose) and settled the time away, the screen is re-labelled in that language
// with UiTranslator::SetLanguage alone: the full switch would stop the work that was just
// settled and resumed, and clear the stored action.

#include "engine/scene/Component.h"

class GameController : public engine::Cloneable<GameController> {
 public:
  /// The code the device's system language gives: "pt_br" or "en".
  static const char* DeviceLanguage();

  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }

 private:
  bool wasStarted_ = false;
};
