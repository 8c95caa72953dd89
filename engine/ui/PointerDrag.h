#pragma once
// Pointer drags: the pointer moving while a press is held goes to the control that took it.

#include "engine/scene/SceneObject.h"

namespace engine {

/// OnPointerDrag for the started, enabled components of object (the pressed control).
inline void DeliverPointerDrag(SceneObject& object, const PointerEvent& ev) {
  auto comps = object.Components();  // a hook may add components
  for (auto& c : comps)
    if (c->IsAlive() && c->IsStarted() && c->enabled) c->OnPointerDrag(ev);
}

}  // namespace engine
