/*
 * Maps a pointer's x across the object's box to a value in [0, 1], shows it in the fill image and
 * tells the callbacks.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Slider::SetValue(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  // The image is written before the equality check, so a fill assigned later still catches up when
  // the same value is set.
  if (SceneObject* f = fill.Get())
    if (auto* img = f->GetComponent<Image>()) img->fillAmount = v;
  if (v == value_) return;
  value_ = v;
  if (!notify) return;
  // Runs over a copy, since a callback may call OnChanged() and grow the list.
  auto list = callbacks_.list;
  for (auto& cb : list) cb(value_);
}

void Slider::MoveTo(float x) {
  const auto* box = Object().GetComponent<UiRect>();
  if (!box || box->rect.w <= 0) return;
  // Snapped to hundredths: what the label shows is what is kept.
  const float v = std::round((x - box->rect.x) / box->rect.w * 100.0f) / 100.0f;
  SetValue(v, true);
}

void Slider::OnPointerDown(const PointerEvent& ev) {
  pressed_ = interactable;
  if (pressed_) MoveTo(ev.position.x);
}

void Slider::OnPointerDrag(const PointerEvent& ev) {
  if (pressed_) MoveTo(ev.position.x);
}

}  // namespace engine
