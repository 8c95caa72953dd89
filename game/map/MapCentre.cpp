/*
 * Moves the camera to the base island when a press begun on the button is released over it.
 */
#include "game/map/MapCentre.h"

#include "game/map/CreateMap.h"
#include "game/map/Direcional.h"

void MapCentre::RemapRefs(const engine::CloneMap& m) {
  mainCamera.Remap(m);
  map.Remap(m);
  for (auto& a : arrows) a.Remap(m);
}

void MapCentre::OnPointerUp(const engine::PointerEvent& ev) {
  const bool click = pressed_ && ev.over;
  pressed_ = false;
  if (click) Centre();
}

void MapCentre::Centre() {
  // Stopped before the move: an arrow still panning would carry the camera off the base again.
  for (const auto& a : arrows)
    if (Direcional* arrow = a.Get()) arrow->Stop();
  engine::SceneObject* cam = mainCamera.Get();
  const CreateMap* m = map.Get();
  engine::SceneObject* base = m ? m->Base() : nullptr;
  if (cam && base) cam->SetPosition(base->Position());
}
