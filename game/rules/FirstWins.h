#pragma once
// The scene's shared tables register themselves when they enter it: the first one created
// wins, and a later one removes its own scene object.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

/// Registers self in slot unless another one is registered there; false (self's object is
/// removed) when one is.
template <class T>
bool RegisterFirst(engine::Ref<T>& slot, T& self) {
  if (T* live = slot.Get(); live && live != &self) {
    self.GetWorld().Destroy(self.Object());
    return false;
  }
  slot = &self;
  return true;
}
