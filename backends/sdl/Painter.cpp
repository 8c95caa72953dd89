#include "backends/sdl/Painter.h"

#include <cmath>

#include "backends/sdl/FrameSignature.h"
#include "backends/sdl/Geometry.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenInputs.h"

namespace engine::sdl {
namespace {

constexpr Rect kScreen{0, 0, kLogicalWidth, kLogicalHeight};
// Past this many separate areas, or this share of the screen, one whole redraw is cheaper.
constexpr size_t kMaxAreas = 6;
constexpr float kMaxAreaShare = 0.5f;

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontFiles fonts, bool keepsPicture)
    : renderer_(renderer),
      keepsPicture_(keepsPicture),
      discs_(renderer),
      pictures_(renderer, keepsPicture),
      texts_(renderer, std::move(fonts)),
      brush_(renderer, discs_),
      ui_(brush_, pictures_, texts_),
      world_(brush_, pictures_) {}

bool Painter::Prepare(World& world, double now) {
  now_ = now;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  const float scale = sx > 0 ? sx : 1;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Nothing the UI is made from changed since the last frame, which was laid out and
  // found (or drawn): this one would be the same, so it is neither laid out nor collected.
  // While frame after frame changes (something moves), that reading would only add to
  // each frame's cost: it rests until the draw list finds a frame that did not change.
  if (changing_ >= kChangingFrames) {
    prepared_ = false;  // what it read last is no longer what is shown
  } else {
    const ScreenInputs inputs = ScreenInputsOf(world);
    FrameSignature screen;
    screen.Add(inputs.hash);
    screen.Add(ow);
    screen.Add(oh);
    screen.Add(scale);
    const bool same = valid_ && prepared_ && !inputs.showsWorld && !worldShown_ && screen.Value() == inputs_;
    inputs_ = screen.Value();
    prepared_ = true;
    if (same) {
      ++skipped_;
      changing_ = 0;
      return false;
    }
  }
  ComputeLayout(world, kScreen);
  bars_ = std::fabs(kLogicalWidth * scale - static_cast<float>(ow)) >= 1 ||
          std::fabs(kLogicalHeight * scale - static_cast<float>(oh)) >= 1;
  brush_.SetScale(scale);
  ui_.Collect(world, now);
  FrameSignature backdrop;
  backdrop.Add(ow);
  backdrop.Add(oh);
  backdrop.Add(ui_.CoversScreen());
  // A world layer moves with the world, which the inputs do not follow.
  worldShown_ = !ui_.CoversScreen();
  if (worldShown_) {
    world_.Collect(world);
    world_.Sign(backdrop);
  }
  backdrop_ = backdrop.Value();

  if (!valid_ || backdrop_ != drawnBackdrop_) {
    full_ = true;
  } else {
    areas_ = ChangedAreas(drawn_, ui_.Drawn());
    if (areas_.empty()) {
      changing_ = 0;
      return false;
    }
    MergeAreas(areas_, kMaxAreas);
    full_ = !keepsPicture_ || AreaOf(areas_) > kMaxAreaShare * kScreen.w * kScreen.h;
  }
  ++changing_;
  return true;
}

void Painter::Render() {
  if (full_) areas_ = {kScreen};
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The letterbox bars stay black; the game's area is drawn over completely.
  if (full_ && bars_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  for (const Rect& area : areas_) {
    brush_.SetArea(area);
    if (!ui_.CoversScreen()) world_.Draw();
    ui_.Draw(area);
  }
  brush_.SetArea({0, 0, 1e6f, 1e6f});
  texts_.Evict(now_);
  drawn_ = ui_.Drawn();
  drawnBackdrop_ = backdrop_;
  valid_ = true;
  ++renders_;
  fullRenders_ += full_;
}

}  // namespace engine::sdl
