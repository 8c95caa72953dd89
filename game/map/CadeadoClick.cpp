#include "game/map/CadeadoClick.h"

#include "engine/scene/SceneObject.h"

void CadeadoClick::OnPointerDown(const engine::PointerEvent&) {
  if (Object().PendingDestroy()) return;  // already opened this frame
  Object().SendUpwards("CreateIland", engine::ObjectRef(Object()));
}
