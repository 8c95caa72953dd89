#pragma once
// Draws the UI tree: every shown object with a box, in tree order (later ones on top),
// its image first, then its label.

#include <memory>
#include <vector>

#include "backends/sdl/Brush.h"
#include "backends/sdl/DirtyAreas.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/WorldDrawer.h"

namespace engine {
class World;
class Image;
class TextBase;
class UiRect;
}  // namespace engine

namespace engine::sdl {

/// One UI object to draw, as found by the last Collect (a world window draws its part
/// of the world before its image and label).
struct UiItem {
  const UiRect* box = nullptr;
  const Image* image = nullptr;     ///< null: nothing to draw behind the label
  const TextBase* label = nullptr;  ///< null: no label
  float angleClockwise = 0;
  bool rich = false;  ///< the label reads colour and weight marks
  TextImage text;     ///< the label's picture
  Rect textBox;       ///< where it goes (logical pixels, before turning)
  int window = -1;    ///< a world window: the index of what it shows
};

class UiDrawer {
 public:
  UiDrawer(Brush& brush, PictureTextures& pictures, TextCache& texts)
      : brush_(brush), pictures_(pictures), texts_(texts) {}
  /// Finds what to draw, with the rectangles of the last layout pass and the brush's
  /// scale; labels get their pictures (now, in seconds, marks them used). Whatever lies
  /// under a plain opaque box covering the whole screen is left out.
  void Collect(World& world, double now);
  /// True when the last Collect found the whole screen covered (nothing below shows).
  bool CoversScreen() const { return covered_; }
  /// What each collected item looks like and where it reaches, in drawing order.
  const std::vector<DrawnItem>& Drawn() const { return drawn_; }
  /// Draws the collected items that reach into area.
  void Draw(Rect area);

  /// One image in its box (clip already set); angle turns it around the box's centre.
  void DrawImage(const Image& image, Rect box, float angleClockwise);

 private:
  void PlaceText(UiItem& item, double now);
  void DrawText(const UiItem& item, Rect area);
  uint64_t LookOf(const UiItem& item) const;

  Brush& brush_;
  PictureTextures& pictures_;
  TextCache& texts_;
  std::vector<UiItem> items_;
  std::vector<DrawnItem> drawn_;
  std::vector<std::unique_ptr<WorldDrawer>> windows_;  // reused from frame to frame
  bool covered_ = false;
};

}  // namespace engine::sdl
