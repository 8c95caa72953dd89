// The settings screen's sound section: music and effects volume, mute (also the M key)
// and mute while the window is not in focus; kept on this device, not in the saved game.

#include <string>

#include "engine/ui/Slider.h"
#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/views/SceneKit.h"
#include "game/views/SoundSettingsPanel.h"

namespace {

using engine::SceneObject;

// A labelled slider row: "Music  [=====-----]  60%".
engine::Slider& sliderRow(ScreenContext& ctx, SceneObject& parent, const std::string& name, float y, int label,
                          engine::Ref<engine::TextBase>& value) {
  ctx.labels.Bind(kit::Label(parent, name + "Label", {16, y, 124, 32}, "", 18, kit::kText, engine::HAlign::Left),
                  label);
  SceneObject& track = kit::Panel(parent, name + "Slider", {144, y + 6, 276, 20}, kit::kPanelDark, 10);
  SceneObject& fill = kit::Panel(track, name + "Fill", {0, 0, 276, 20}, kit::kAccent, 10);
  auto* img = fill.GetComponent<engine::Image>();
  img->drawType = engine::DrawType::Filled;
  img->fillMethod = engine::FillMethod::Horizontal;
  img->blocksPointer = false;
  auto& slider = track.AddComponent<engine::Slider>();
  slider.fill = fill;
  value = &kit::Label(parent, name + "Value", {428, y, 72, 32}, "", 18, kit::kTextDim, engine::HAlign::Right);
  return slider;
}

engine::Button& toggle(ScreenContext& ctx, SceneObject& parent, const char* name, engine::Rect box, int label) {
  return ctx.labels.Button(parent, name, box, label, kit::kButton, 17).button;
}

}  // namespace

void BuildSoundSettings(ScreenContext& ctx, SceneObject& holder) {
  SceneObject& section = kit::Panel(holder, "SoundSection", {12, 0, 516, 150}, kit::kPanel);
  auto& panel = section.AddComponent<SoundSettingsPanel>();
  ctx.labels
      .Bind(kit::Label(section, "SoundTitle", {16, 8, 484, 30}, "", 20, kit::kText, engine::HAlign::Left),
            LabelIndex::SoundSetting)
      .bold = true;
  // The names outside scripts drive: "MusicVolumeSlider", "EffectsVolumeSlider".
  panel.music = &sliderRow(ctx, section, "MusicVolume", 38, LabelIndex::MusicVolume, panel.musicValue);
  panel.effects = &sliderRow(ctx, section, "EffectsVolume", 70, LabelIndex::EffectsVolume, panel.effectsValue);
  panel.mute = toggle(ctx, section, "MuteToggle", {16, 106, 234, 36}, LabelIndex::MuteSound).Object();
  panel.muteUnfocused =
      toggle(ctx, section, "MuteUnfocusedToggle", {266, 106, 234, 36}, LabelIndex::MuteUnfocused).Object();
}
