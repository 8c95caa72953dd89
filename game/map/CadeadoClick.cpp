/*
 * Turns a press on a lock into a sound and a CreateIland message sent upwards, carrying the lock
 * itself.
 */
#include "game/map/CadeadoClick.h"

#include "engine/scene/SceneObject.h"
#include "game/rules/Messages.h"
#include "game/sound/GameSounds.h"

void CadeadoClick::OnPointerDown(const engine::PointerEvent&) {
  if (Object().PendingDestroy()) return;  // already opened this frame
  game_sounds::Play("lock-open");
  engine::SendUpwards(Object(), msg::CreateIland, engine::ObjectRef(Object()));
}
