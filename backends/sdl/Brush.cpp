/*
 * Turns boxes, discs, pictures and outlines in logical pixels into SDL render calls. The scale is
 * used to pick disc sizes and to line up the pieces of a rounded box on output pixels, while the
 * coordinates passed to SDL stay logical. The clip is shared state: SetArea marks the last clip as
 * unknown, and the next SetClip sends a new one to SDL. RoundedBox reads that remembered clip, so
 * SetClip has to come after SetArea and before the first rounded box. Round corners and discs are
 * cut from textures that the disc store supplies by radius and colour.
 */
#include "backends/sdl/Brush.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "backends/sdl/Geometry.h"

namespace engine::sdl {
namespace {

SDL_FRect toF(Rect r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

// Replaces the previous clip rather than narrowing it; just the area is applied on top. Edges move
// outwards to whole pixels, so x 10.4 with width 5.2 becomes 10 to 16 and no partly covered pixel
// is lost. An unchanged clip costs no SDL call.
void Brush::SetClip(Rect clip) {
  clip = Intersect(clip, area_);
  const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
  const int x1 = static_cast<int>(std::ceil(clip.x + clip.w)), y1 = static_cast<int>(std::ceil(clip.y + clip.h));
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  if (r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
  clip_ = r;
  SDL_RenderSetClipRect(renderer_, &r);
}

void Brush::FillRect(Rect r, SDL_Color c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  // Opaque fills need no blending, which the software renderer does pixel by pixel.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect f = toF(r);
  SDL_RenderFillRectF(renderer_, &f);
}

void Brush::RoundedBox(Rect box, float radius, SDL_Color c, Rect part) {
  if (c.a == 0) return;
  // Whole logical pixels, so that the nine pieces meet without seams or overlaps.
  const float x0 = std::round(box.x), y0 = std::round(box.y);
  const float x1 = std::round(box.x + box.w), y1 = std::round(box.y + box.h);
  // The radius may not pass half the shorter side, or opposite corners would overlap: a box 21 by
  // 9 with radius 6 gets floor(4.5) = 4.
  const float r = std::min(std::round(radius), std::floor(std::min(x1 - x0, y1 - y0) / 2));
  const SDL_Rect saved = clip_;
  // SetClip would forget the clip now in force, so part is cut by it here first. While the clip is
  // still unknown (width -1), this leaves nothing and the method returns without drawing.
  const float px0 = std::max(part.x, static_cast<float>(saved.x));
  const float py0 = std::max(part.y, static_cast<float>(saved.y));
  const float px1 = std::min(part.x + part.w, static_cast<float>(saved.x + saved.w));
  const float py1 = std::min(part.y + part.h, static_cast<float>(saved.y + saved.h));
  if (px1 <= px0 || py1 <= py0) return;
  // SDL scales a clip given in whole logical pixels to output pixels with some loss, so
  // the clip is set only when it cuts the box (a partial fill, a scrolled list).
  const bool cut = px0 > x0 || py0 > y0 || px1 < x1 || py1 < y1;
  if (cut) SetClip({px0, py0, px1 - px0, py1 - py0});
  if (r < 1) {
    FillRect({x0, y0, x1 - x0, y1 - y0}, c);
  } else {
    // The pieces meet on whole output pixels. SDL's software renderer rounds a scaled
    // box's place and its size each on its own, so pieces that meet in logical pixels
    // can leave a one-pixel seam between them on a smaller window. A box given as
    // output pixels plus a tenth lands on exactly those pixels with every renderer.
    const float s = scale_;
    const auto out = [s](float v) { return static_cast<int>(std::lround(v * s)); };
    // Neighbouring pieces share these rounded edges. At scale 0.75, a box from x 10 to 50 with
    // radius 6 gives 8, 12, 33 and 38, so the columns are 8-12, 12-33 and 33-38.
    const int ex[4] = {out(x0), out(x0 + r), out(x1 - r), out(x1)};
    const int ey[4] = {out(y0), out(y0 + r), out(y1 - r), out(y1)};
    const auto piece = [s](int left, int top, int right, int bottom) {
      // Dividing by the scale cancels the renderer's own scaling: output pixel 8 at scale 0.75 is
      // passed as 8.1 / 0.75 = 10.8.
      return SDL_FRect{(static_cast<float>(left) + 0.1f) / s, (static_cast<float>(top) + 0.1f) / s,
                       (static_cast<float>(right - left) + 0.1f) / s, (static_cast<float>(bottom - top) + 0.1f) / s};
    };
    const auto fill = [&](int left, int top, int right, int bottom) {
      // On a small scale a strip can round down to nothing, as when both corners take up the whole
      // width.
      if (right <= left || bottom <= top) return;
      const SDL_FRect f = piece(left, top, right, bottom);
      FillRect({f.x, f.y, f.w, f.h}, c);
    };
    // The middle column runs the full height and the side strips fill the space between the
    // corners. Nothing overlaps, so a see-through colour is blended once per pixel.
    fill(ex[1], ey[0], ex[2], ey[3]);
    fill(ex[0], ey[1], ex[1], ey[2]);
    fill(ex[2], ey[1], ex[3], ey[2]);
    const int rp = std::max(1, static_cast<int>(std::lround(r * scale_)));
    if (SDL_Texture* disc = discs_.Get(rp, c)) {
      int tw = 0;
      SDL_QueryTexture(disc, nullptr, nullptr, &tw, nullptr);
      // The quarters are measured on the texture itself, whose width need not be twice the radius
      // asked for. Sources and targets are in the same order: top left, top right, bottom left,
      // bottom right.
      const int half = tw / 2;
      const SDL_Rect src[4] = {
          {0, 0, half, half}, {half, 0, half, half}, {0, half, half, half}, {half, half, half, half}};
      const SDL_FRect dst[4] = {piece(ex[0], ey[0], ex[1], ey[1]), piece(ex[2], ey[0], ex[3], ey[1]),
                                piece(ex[0], ey[2], ex[1], ey[3]), piece(ex[2], ey[2], ex[3], ey[3])};
      for (int i = 0; i < 4; ++i) SDL_RenderCopyF(renderer_, disc, &src[i], &dst[i]);
    }
  }
  // The saved clip is already in whole pixels, so passing it through SetClip again gives back the
  // same rectangle.
  if (cut)
    SetClip({static_cast<float>(saved.x), static_cast<float>(saved.y), static_cast<float>(saved.w),
             static_cast<float>(saved.h)});
}

void Brush::Disc(Rect box, SDL_Color c, const Pose& pose) {
  if (c.a == 0) return;
  // The longer side sets the radius, so an oval box shrinks the disc along its short side instead
  // of enlarging it along the long one.
  const int rp = std::max(1, static_cast<int>(std::lround(std::max(box.w, box.h) / 2 * scale_)));
  SDL_Texture* disc = discs_.Get(rp, c);
  if (!disc) return;
  const SDL_FRect dst = toF(box);
  // SDL measures the turning centre from the target's top left corner: a pivot at (120, 60) for a
  // box at (100, 50) becomes (20, 10).
  const SDL_FPoint centre{pose.pivot.x - box.x, pose.pivot.y - box.y};
  SDL_RenderCopyExF(renderer_, disc, nullptr, &dst, pose.angleClockwise, &centre, SDL_FLIP_NONE);
}

void Brush::Picture(SDL_Texture* texture, Rect box, Rect part, SDL_Color tint, const Pose& pose) {
  if (tint.a == 0 || part.w <= 0 || part.h <= 0 || box.w <= 0 || box.h <= 0) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // The piece's place in the picture, mirrored with it.
  float u0 = (part.x - box.x) / box.w, u1 = (part.x + part.w - box.x) / box.w;
  float v0 = (part.y - box.y) / box.h, v1 = (part.y + part.h - box.y) / box.h;
  // SDL mirrors the copied piece within its own target, so the source has to come from the
  // opposite side: with flipX, the range 0 to 0.25 becomes 0.75 to 1.
  if (pose.flipX) std::tie(u0, u1) = std::make_pair(1 - u1, 1 - u0);
  if (pose.flipY) std::tie(v0, v1) = std::make_pair(1 - v1, 1 - v0);
  const int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(tw)));
  const int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(tw)));
  const int sy0 = static_cast<int>(std::lround(v0 * static_cast<float>(th)));
  const int sy1 = static_cast<int>(std::lround(v1 * static_cast<float>(th)));
  // A piece thinner than about half a texture pixel can round to no source at all and is then not
  // drawn.
  if (sx1 <= sx0 || sy1 <= sy0) return;
  const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
  // The tint stays on the texture after the call, so it is set anew each time, even for plain
  // white.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_FRect dst = toF(part);
  const int flip = (pose.flipX ? SDL_FLIP_HORIZONTAL : 0) | (pose.flipY ? SDL_FLIP_VERTICAL : 0);
  if (pose.angleClockwise == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // The centre is relative to part, the target here, not to box. Pieces of one picture therefore
  // turn around the same screen point and stay together.
  const SDL_FPoint centre{pose.pivot.x - part.x, pose.pivot.y - part.y};
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, pose.angleClockwise, &centre, static_cast<SDL_RendererFlip>(flip));
}

// Only the pose's angle and pivot count here; its flips are ignored, and the texture keeps
// whatever tint it carries.
void Brush::Texture(SDL_Texture* texture, Rect box, const Pose& pose) {
  const SDL_FRect dst = toF(box);
  if (pose.angleClockwise == 0) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  const SDL_FPoint centre{pose.pivot.x - box.x, pose.pivot.y - box.y};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, pose.angleClockwise, &centre, SDL_FLIP_NONE);
}

void Brush::Fan(std::vector<Vec2> points, SDL_Color c, SDL_Texture* texture, Rect box, const Pose& pose) {
  if (points.size() < 3 || c.a == 0) return;
  vertices_.clear();
  // Texture coordinates are taken before the points are turned, so the picture turns with the
  // outline. Flips mirror the picture alone; the outline keeps its shape.
  for (Vec2 p : points) {
    float u = box.w > 0 ? (p.x - box.x) / box.w : 0;
    float v = box.h > 0 ? (p.y - box.y) / box.h : 0;
    if (pose.flipX) u = 1 - u;
    if (pose.flipY) v = 1 - v;
    vertices_.push_back({{0, 0}, c, {u, v}});
  }
  RotateAround(points, pose.pivot, pose.angleClockwise);
  for (size_t i = 0; i < points.size(); ++i) vertices_[i].position = {points[i].x, points[i].y};
  std::vector<int> indices;
  indices.reserve(3 * (points.size() - 2));
  // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4): 3 * (5 - 2) = 9 indices.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  // The colour travels in the vertices, so a tint left on the texture by Picture is put back to
  // neutral.
  if (texture) SDL_SetTextureColorMod(texture, 255, 255, 255), SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace engine::sdl
