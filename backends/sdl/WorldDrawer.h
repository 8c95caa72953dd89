#pragma once
// Draws the world layer: the camera's background, then the sprites in drawing order.

#include <optional>
#include <vector>

#include "backends/sdl/Brush.h"
#include "backends/sdl/WorldView.h"

namespace engine::sdl {

class FrameSignature;

class WorldDrawer {
 public:
  WorldDrawer(Brush& brush, PictureTextures& pictures) : brush_(brush), pictures_(pictures) {}
  /// Finds the camera and the sprites on screen.
  void Collect(World& world);
  /// Adds what the collected view looks like to sig.
  void Sign(FrameSignature& sig) const;
  /// Draws the collected view over the whole logical screen, or the plain default
  /// background when no camera is shown.
  void Draw();

 private:
  struct Item {
    const Sprite* sprite;
    SpritePlacement at;
  };
  Brush& brush_;
  PictureTextures& pictures_;
  std::optional<WorldView> view_;
  std::vector<Item> items_;
};

}  // namespace engine::sdl
