/*
 * Picks the sprites that can reach an area of the logical screen, then feeds that selection to a
 * frame signature or paints it. Collect has to run first: it sets the view, the area and the item
 * list, which Sign and Draw only read. The items hold bare sprite pointers, so the sprites must
 * stay alive until the last Sign or Draw that uses them.
 */
#include "backends/sdl/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/FrameSignature.h"
#include "backends/sdl/Geometry.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldWindow.h"

namespace engine::sdl {
namespace {

constexpr Rect kScreen{0, 0, kLogicalWidth, kLogicalHeight};
constexpr Color kNoCamera{0.1f, 0.1f, 0.12f, 1};

}  // namespace

void WorldDrawer::Collect(World& world) {
  items_.clear();
  area_ = kScreen;
  view_ = MainView(world);
  if (view_) Gather(SpritesInDrawOrder(world));
}

void WorldDrawer::Collect(const WorldWindow& window) {
  items_.clear();
  view_ = WindowView(window);
  const auto* box = window.Object().GetComponent<UiRect>();
  // The clip only narrows what shows; WindowView still centres on the full box, so a partly
  // clipped window does not shift its contents. Without a UiRect there is no view either, and the
  // item list stays empty.
  area_ = box ? Intersect(Intersect(box->rect, box->clip), kScreen) : Rect{};
  if (view_) Gather(SpritesInDrawOrder(window.Object()));
}

void WorldDrawer::Gather(const std::vector<Sprite*>& sprites) {
  for (const Sprite* sprite : sprites) {
    if (sprite->color.a <= 0) continue;
    const SpritePlacement at = PlaceSprite(*sprite, *view_);
    // Outside the area even when turned: the half diagonal bounds every corner.
    const float reach = 0.71f * std::max(at.size.x, at.size.y);
    // 0.71 is just over half the square root of 2, so reach is at least the half diagonal: a 100 x
    // 40 sprite gets 71 where 53.9 would do. A sprite kept needlessly is cut by the clip in Draw.
    if (at.center.x + reach < area_.x || at.center.x - reach > area_.x + area_.w || at.center.y + reach < area_.y ||
        at.center.y - reach > area_.y + area_.h)
      continue;
    items_.push_back({sprite, at});
  }
}

void WorldDrawer::Sign(FrameSignature& sig) const {
  sig.Add(area_);
  sig.Add(view_ ? view_->background : kNoCamera);
  for (const Item& it : items_) {
    const Sprite& s = *it.sprite;
    sig.Add(s.picture.get());
    sig.Add(s.color);
    sig.Add(static_cast<int>(s.shape));
    sig.Add(it.at.center);
    sig.Add(it.at.size);
    sig.Add(it.at.angleClockwise);
    sig.Add(it.at.flipX);
    sig.Add(it.at.flipY);
  }
}

void WorldDrawer::Draw() {
  brush_.SetClip(area_);
  const Color bg = view_ ? view_->background : kNoCamera;
  brush_.FillRect(area_, ToSdl(bg.r, bg.g, bg.b, 1));
  for (const Item& it : items_) {
    const Sprite& sprite = *it.sprite;
    const SpritePlacement& at = it.at;
    const SDL_Color color = ToSdl(sprite.color.r, sprite.color.g, sprite.color.b, sprite.color.a);
    const Rect box{at.center.x - at.size.x / 2, at.center.y - at.size.y / 2, at.size.x, at.size.y};
    const Pose pose{at.angleClockwise, at.center, at.flipX, at.flipY};
    const float scale = brush_.Scale();
    // Textures are asked for in output pixels: a box 50 wide at scale 2 asks for 100. A texture
    // that comes back tinted is drawn with white, since its colour would otherwise count twice.
    const auto d = sprite.picture
                       ? pictures_.ForBox(*sprite.picture, static_cast<int>(std::lround(box.w * scale)),
                                          static_cast<int>(std::lround(box.h * scale)), color, at.angleClockwise == 0)
                       : PictureTextures::Drawable{};
    // A picture that yields no texture falls back to the sprite's plain shape. FillRect takes no
    // pose, so a turned rectangle goes through Fan.
    if (d.texture)
      brush_.Picture(d.texture, box, box, d.tinted ? SDL_Color{255, 255, 255, 255} : color, pose);
    else if (sprite.shape == SpriteShape::Circle)
      brush_.Disc(box, color, pose);
    else if (at.angleClockwise == 0)
      brush_.FillRect(box, color);
    else
      brush_.Fan(RectOutline(box), color, nullptr, box, pose);
  }
}

}  // namespace engine::sdl
