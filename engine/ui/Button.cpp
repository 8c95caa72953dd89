/*
 * Completes clicks on buttons and toggles: the release clears pressed_ and acts only if a press
 * had set it and the pointer is still over the control.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void Button::Click() {
  if (!interactable) return;
  auto list = callbacks_.list;  // a callback may add or clear callbacks
  for (auto& cb : list) cb();
}

void Button::OnPointerUp(const PointerEvent& ev) {
  const bool armed = pressed_;
  // Disarmed before the callbacks run, so Pressed() reads false inside them.
  pressed_ = false;
  if (!armed || !ev.over) return;
  if (sound && interactable) GetWorld().GetAudio().Play(sound);
  Click();
}

void Toggle::SetIsOn(bool on, bool notify) {
  // An unchanged value returns before the callbacks, even with notify set.
  if (isOn == on) return;
  isOn = on;
  if (!notify) return;
  auto list = callbacks_.list;
  for (auto& cb : list) cb(isOn);
}

void Toggle::OnPointerUp(const PointerEvent& ev) {
  const bool armed = pressed_;
  pressed_ = false;
  if (!armed || !ev.over || !interactable) return;
  if (sound) GetWorld().GetAudio().Play(sound);
  SetIsOn(!isOn);
}

}  // namespace engine
