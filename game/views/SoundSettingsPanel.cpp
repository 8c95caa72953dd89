/*
 * Connects two sliders and two toggle buttons to the world's audio settings, in both directions.
 * Input goes out through the sound_settings functions, while Show reads the volumes and switches
 * back from Audio and repaints just what differs from the values last painted. The toggle
 * callbacks do not relight their buttons themselves; the next Show does.
 */
#include "game/views/SoundSettingsPanel.h"

#include <cmath>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/sound/SoundSettings.h"
#include "game/views/SceneKit.h"

namespace {

void light(engine::SceneObject* button, bool on) {
  if (!button) return;
  if (auto* img = button->GetComponent<engine::Image>()) img->color = on ? kit::kAccent : kit::kButton;
  for (auto* t : button->GetComponentsInTree<engine::Text>()) t->color = on ? kit::kBackground : kit::kText;
}

// Rounds to the nearest whole number: 0.666 gives 67%, where a plain cast would give 66%.
std::string percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

}  // namespace

void SoundSettingsPanel::OnCreate() {
  // The callbacks capture the world by reference and not the panel, so the world must outlive the
  // controls.
  engine::World& world = GetWorld();
  if (engine::Slider* s = music.Get()) s->OnChanged([&world](float v) { sound_settings::SetMusicVolume(world, v); });
  if (engine::Slider* s = effects.Get())
    s->OnChanged([&world](float v) {
      sound_settings::SetEffectsVolume(world, v);
      world.GetAudio().Play("click");  // heard at the level chosen
    });
  // Each toggle flips the state Audio holds at the press, not the one last painted, so a change
  // made elsewhere in between is respected.
  if (engine::SceneObject* o = mute.Get())
    if (auto* b = o->GetComponent<engine::Button>())
      b->OnRelease([&world] { sound_settings::SetMuted(world, !world.GetAudio().Muted()); });
  if (engine::SceneObject* o = muteUnfocused.Get())
    if (auto* b = o->GetComponent<engine::Button>())
      b->OnRelease([&world] { sound_settings::SetMuteUnfocused(world, !world.GetAudio().MuteUnfocused()); });
}

void SoundSettingsPanel::RemapRefs(const engine::CloneMap& map) {
  music.Remap(map);
  effects.Remap(map);
  musicValue.Remap(map);
  effectsValue.Remap(map);
  mute.Remap(map);
  muteUnfocused.Remap(map);
}

void SoundSettingsPanel::OnUpdate() {
  if (Object().ShownInHierarchy()) Show();
}

void SoundSettingsPanel::Show() {
  const engine::Audio& audio = GetWorld().GetAudio();
  if (audio.MusicVolume() != lastMusic_) {
    lastMusic_ = audio.MusicVolume();
    if (engine::Slider* s = music.Get()) s->SetValue(lastMusic_);
    if (engine::TextBase* t = musicValue.Get()) t->text = percent(lastMusic_);
  }
  if (audio.EffectsVolume() != lastEffects_) {
    lastEffects_ = audio.EffectsVolume();
    if (engine::Slider* s = effects.Get()) s->SetValue(lastEffects_);
    if (engine::TextBase* t = effectsValue.Get()) t->text = percent(lastEffects_);
  }
  // The remembered states start at -1, which is neither 0 nor 1, so the first call paints both
  // switches. The assignment inside the argument happens even when the button is missing.
  if (const int m = audio.Muted() ? 1 : 0; m != lastMute_) light(mute.Get(), (lastMute_ = m) == 1);
  if (const int u = audio.MuteUnfocused() ? 1 : 0; u != lastUnfocused_)
    light(muteUnfocused.Get(), (lastUnfocused_ = u) == 1);
}
