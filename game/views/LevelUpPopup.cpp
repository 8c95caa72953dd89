/*
 * Shows one shared popup until a deadline on the frame clock, which OnUpdate checks before hiding
 * it.
 */
#include "game/views/LevelUpPopup.h"

#include "engine/scene/World.h"

engine::Ref<LevelUpPopup> LevelUpPopup::instance;

void LevelUpPopup::OnCreate() {
  if (!instance) instance = this;
}

void LevelUpPopup::OnDestroy() {
  // Only the registered popup clears the reference; another one going away leaves it alone.
  if (instance.Get() == this) instance = {};
}

void LevelUpPopup::RemapRefs(const engine::CloneMap& map) {
  title.Remap(map);
  opens.Remap(map);
}

void LevelUpPopup::Show(const std::string& titleText, const std::string& opensText) {
  LevelUpPopup* self = instance.Get();
  if (!self) return;
  if (engine::Text* t = self->title.Get()) t->text = titleText;
  if (engine::Text* t = self->opens.Get()) t->text = opensText;
  // A repeated call moves the deadline: shown at 10, it hides at 13.5.
  self->until_ = self->GetWorld().GetClocks().FrameTime() + kShowFor;
  self->Object().SetShown(true);
  self->Object().MoveToLast();  // over whatever opened since
}

void LevelUpPopup::OnUpdate() {
  // A negative deadline means nothing is pending.
  if (until_ < 0 || GetWorld().GetClocks().FrameTime() < until_) return;
  until_ = -1;
  Object().SetShown(false);
}
