#pragma once
// A box of the UI through which part of the world shows (the island map inside its tab).

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// On a UI object with a UiRect. The sprites of this object's subtree are drawn inside
/// the box, in the UI's order (over what comes before the window, under what follows),
/// seen through `camera`, whose half height fills half the box's height; the world layer
/// behind the UI leaves them out. Presses in the box that no UI above it takes go to the
/// topmost sprite control of the subtree. A hidden window shows and takes nothing, while
/// its objects go on running.
class WorldWindow : public Cloneable<WorldWindow> {
 public:
  Ref<Camera> camera;
  void RemapRefs(const CloneMap& map) override { camera.Remap(map); }
};

}  // namespace engine
