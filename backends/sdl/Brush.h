#pragma once
// The drawing primitives the UI and the world are made of, in logical pixels: plain and
// rounded boxes, pictures (whole or cut), and filled outlines for what SDL cannot draw
// as rectangles (rotated boxes, radial fills).

#include <vector>

#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/Textures.h"
#include "engine/scene/Math.h"

namespace engine::sdl {

/// Mirroring and turning of a drawing around a pivot (logical pixels).
struct Pose {
  float angleClockwise = 0;  ///< degrees
  Vec2 pivot;
  bool flipX = false;
  bool flipY = false;
};

class Brush {
 public:
  Brush(SDL_Renderer* renderer, DiscTextures& discs) : renderer_(renderer), discs_(discs) {}

  /// Output pixels per logical pixel, for this frame.
  void SetScale(float scale) { scale_ = scale; }
  /// Output pixels per logical pixel.
  float Scale() const { return scale_; }
  /// Limits everything drawn from now on to area (logical pixels), on top of SetClip.
  void SetArea(Rect area) {
    area_ = area;
    clip_ = {0, 0, -1, -1};
  }
  /// Drawing is limited to clip (and the area) until the next call.
  void SetClip(Rect clip);

  /// A plain box of colour c (blended when it is see-through).
  void FillRect(Rect r, SDL_Color c);
  /// An upright box with antialiased corners of radius r, drawn only inside part (which
  /// cuts it for partial fills).
  void RoundedBox(Rect box, float radius, SDL_Color c, Rect part);
  /// A disc of colour c stretched over box: round sprites.
  void Disc(Rect box, SDL_Color c, const Pose& pose);
  /// The piece part of a picture stretched over box, tinted; the pose turns and
  /// mirrors it as a whole (the piece stays where it is in the whole picture).
  void Picture(SDL_Texture* texture, Rect box, Rect part, SDL_Color tint, const Pose& pose);
  /// A whole texture stretched over box as it is (labels).
  void Texture(SDL_Texture* texture, Rect box, const Pose& pose);
  /// A fan of points (first one shared by every triangle), untextured when texture is
  /// null; texture coordinates come from where each point lies in box. The pose is
  /// applied to the points.
  void Fan(std::vector<Vec2> points, SDL_Color c, SDL_Texture* texture, Rect box, const Pose& pose);

 private:
  SDL_Renderer* renderer_;
  DiscTextures& discs_;
  float scale_ = 1;
  Rect area_{0, 0, 1e6f, 1e6f};
  SDL_Rect clip_{0, 0, -1, -1};  // as last set; w = -1: unknown
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine::sdl
