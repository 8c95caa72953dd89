#pragma once
// Draws the world layer: the camera's background, then the sprites in drawing order.

#include <optional>
#include <vector>

#include "backends/sdl/Brush.h"
#include "backends/sdl/WorldView.h"

namespace engine {
class WorldWindow;
}

namespace engine::sdl {

class FrameSignature;

class WorldDrawer {
 public:
  WorldDrawer(Brush& brush, PictureTextures& pictures) : brush_(brush), pictures_(pictures) {}
  /// Finds the camera and the sprites on screen (the world layer behind the UI).
  void Collect(World& world);
  /// Finds what a world window shows, inside its box and clip of the last layout pass.
  void Collect(const WorldWindow& window);
  /// Adds what the collected view looks like to sig.
  void Sign(FrameSignature& sig) const;
  /// Draws the collected view over its area (the whole logical screen, or the window's
  /// box), or the plain default background when no camera is shown.
  void Draw();

 private:
  struct Item {
    const Sprite* sprite;
    SpritePlacement at;
  };
  Brush& brush_;
  PictureTextures& pictures_;
  void Gather(const std::vector<Sprite*>& sprites);
  std::optional<WorldView> view_;
  std::vector<Item> items_;
  Rect area_{0, 0, kLogicalWidth, kLogicalHeight};
};

}  // namespace engine::sdl
