#include "game/map/CadeadoClick.h"

#include "engine/scene/SceneObject.h"
#include "game/rules/Messages.h"

void CadeadoClick::OnPointerDown(const engine::PointerEvent&) {
  if (Object().PendingDestroy()) return;  // already opened this frame
  engine::SendUpwards(Object(), msg::CreateIland, engine::ObjectRef(Object()));
}
