#pragma once
// One frame's picture: the layout pass, then the world layer, then the UI on top. A
// frame that would look like the one on screen is not drawn again, and with a renderer
// that keeps its picture between frames only the parts that changed are.

#include <cstdint>
#include <vector>

#include "backends/sdl/Brush.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/Textures.h"
#include "backends/sdl/UiDrawer.h"
#include "backends/sdl/WorldDrawer.h"

namespace engine::sdl {

class Painter {
 public:
  /// keepsPicture: what was drawn stays in the renderer after presenting (SDL's software
  /// renderer draws straight into the window), so a frame may redraw parts only.
  Painter(SDL_Renderer* renderer, FontFiles fonts, bool keepsPicture);
  /// Lays the UI out and finds what the frame shows and which parts of the screen
  /// changed. False when nothing did since the last Render at the same window size; when
  /// nothing the UI is made from changed since the last Prepare (ScreenInputsOf) and no
  /// world layer shows, that is found without laying out or collecting anything (not
  /// looked for while every frame changes: then the draw list finds the first that did not).
  bool Prepare(World& world, double now);
  /// Draws what the last Prepare found into the renderer (not presented): the changed
  /// parts, or all of it.
  void Render();
  /// The next Prepare redraws everything (the window's picture was lost or is needed whole).
  void Invalidate() { valid_ = false; }
  /// The labels drawn so far.
  TextCache& Texts() { return texts_; }
  /// Frames drawn so far, whole or in part (unchanged frames do not count).
  uint64_t Renders() const { return renders_; }
  /// Frames drawn whole so far.
  uint64_t FullRenders() const { return fullRenders_; }
  /// Frames found unchanged from their inputs alone (no layout, nothing collected).
  uint64_t Skipped() const { return skipped_; }

 private:
  SDL_Renderer* renderer_;
  bool keepsPicture_;
  DiscTextures discs_;
  PictureTextures pictures_;
  TextCache texts_;
  Brush brush_;
  UiDrawer ui_;
  WorldDrawer world_;

  bool valid_ = false;            // the renderer holds the last drawn frame
  uint64_t backdrop_ = 0;         // what lies under the UI (world, window size), as prepared
  uint64_t drawnBackdrop_ = 0;    // the same for the frame drawn last
  std::vector<DrawnItem> drawn_;  // the UI items of the frame drawn last
  std::vector<Rect> areas_;       // what the prepared frame redraws
  bool bars_ = false;
  bool full_ = true;
  double now_ = 0;
  uint64_t renders_ = 0;
  uint64_t fullRenders_ = 0;
  uint64_t skipped_ = 0;
  uint64_t inputs_ = 0;      // what the UI was made from at the last Prepare, and the screen's size
  bool prepared_ = false;    // inputs_ holds something
  bool worldShown_ = false;  // the last Prepare found the world layer showing
  int changing_ = 0;         // frames in a row that were drawn
  // After this many changed frames in a row, the inputs are no longer read.
  static constexpr int kChangingFrames = 2;
};

}  // namespace engine::sdl
