/*
 * Removes its object on request or at a clip's end.
 */
#include "game/dungeon/Destroy.h"

#include "engine/scene/World.h"
#include "engine/ui/Animator.h"

void Destroy::Destruir() { GetWorld().Destroy(Object()); }

void Destroy::OnCreate() {
  // A name first set after creation has no effect, as no handler was registered.
  if (atEndOfClip.empty()) return;
  if (auto* a = Object().GetComponentInTree<engine::Animator>())
    a->OnClipEnd([this](const std::string& clip) {
      if (clip == atEndOfClip && IsAlive()) Destruir();
    });
}
