#include "game/map/MapCentre.h"

#include "engine/scene/World.h"
#include "game/map/Direcional.h"

void MapCentre::OnStart() {
  if (!mainCamera) mainCamera = GetWorld().Find("Main Camera");
}

void MapCentre::OnPointerUp(const engine::PointerEvent& ev) {
  const bool click = pressed_ && ev.over;
  pressed_ = false;
  if (click) Centre();
}

void MapCentre::Centre() {
  engine::World& world = GetWorld();
  for (engine::SceneObject* root : world.Roots())
    for (Direcional* arrow : root->GetComponentsInTree<Direcional>()) arrow->Stop();
  engine::SceneObject* cam = mainCamera.Get();
  engine::SceneObject* base = world.Find("basePermanente");
  if (cam && base) cam->SetPosition(base->Position());
}
