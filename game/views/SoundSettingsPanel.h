#pragma once
// The settings screen's sound section: the music and effects sliders with their
// percentages, and the two mute switches (the chosen state lit). It follows the audio
// while on screen, so that the M key shows there too.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SoundSettingsPanel : public engine::Cloneable<SoundSettingsPanel> {
 public:
  engine::Ref<engine::Slider> music, effects;              ///< "MusicVolumeSlider", "EffectsVolumeSlider"
  engine::Ref<engine::TextBase> musicValue, effectsValue;  ///< "60%"
  engine::ObjectRef mute, muteUnfocused;                   ///< "MuteToggle", "MuteUnfocusedToggle"

  void OnCreate() override;
  void OnShow() override { Show(); }
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the audio, set by input
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void Show();
  float lastMusic_ = -1, lastEffects_ = -1;
  int lastMute_ = -1, lastUnfocused_ = -1;
};
