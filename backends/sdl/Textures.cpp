/*
 * Makes textures on first request and keeps them in maps, so that later requests cost a lookup.
 * Get decodes and uploads a whole picture; ForBox builds on it, scaling and tinting the kept
 * pixels for one box, and falls back to the whole texture when it cannot. Discs are painted pixel
 * by pixel. The maps own the textures, and those for sized copies and discs are emptied when full,
 * so a returned pointer should be drawn with before the next request.
 */
#include "backends/sdl/Textures.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace engine::sdl {

namespace {

void smooth(SDL_Texture* t) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

}  // namespace

SDL_Texture* PictureTextures::Get(const Picture& picture) {
  const std::string key = picture.file.string();
  if (auto it = sources_.find(key); it != sources_.end()) return it->second.texture.get();
  Source src;
  if (SDL_Surface* loaded = IMG_Load(key.c_str())) {
    // ARGB8888 gives ForBox 32-bit pixels with alpha in the top byte, which its tinting relies on.
    src.pixels.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
  }
  if (src.pixels) src.texture.reset(SDL_CreateTextureFromSurface(renderer_, src.pixels.get()));
  if (src.texture) {
    smooth(src.texture.get());
  } else {
    log::Warning("picture " + picture.path + " could not be loaded: " + IMG_GetError());
  }
  if (!presized_) src.pixels.reset();
  // A failed picture is stored too, with a null texture, so it is not decoded or logged again.
  return sources_.emplace(key, std::move(src)).first->second.texture.get();
}

PictureTextures::Drawable PictureTextures::ForBox(const Picture& picture, int w, int h, SDL_Color tint, bool upright) {
  SDL_Texture* whole = Get(picture);
  if (!whole || !presized_ || !upright || w <= 0 || h <= 0 || w > 4096 || h > 4096) return {whole, false};
  // Get has just made sure of this entry, so find cannot miss.
  const Source& src = sources_.find(picture.file.string())->second;
  if (!src.pixels) return {whole, false};
  const Uint32 rgba = (Uint32(tint.r) << 24) | (Uint32(tint.g) << 16) | (Uint32(tint.b) << 8) | tint.a;
  if (src.pixels->w == w && src.pixels->h == h && rgba == 0xFFFFFFFFu) return {whole, true};
  auto key = std::make_tuple(picture.file.string(), w, h, rgba);
  if (auto it = sized_.find(key); it != sized_.end()) return {it->second.get(), true};
  if (sized_.size() >= 512) sized_.clear();  // sizes or tints that keep changing (an animation)
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scaled || SDL_SoftStretchLinear(src.pixels.get(), nullptr, scaled.get(), nullptr) != 0) return {whole, false};
  // Opaque white would change nothing. Otherwise each channel is multiplied and rounded: 255 by
  // 128 gives 32767 / 255 = 128, and a factor of 255 keeps the value.
  if (rgba != 0xFFFFFFFFu)
    for (int y = 0; y < h; ++y) {
      // Rows are pitch bytes apart, which can be more than w * 4.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scaled->pixels) + y * scaled->pitch);
      for (int x = 0; x < w; ++x) {
        const Uint32 p = row[x];
        auto mul = [](Uint32 v, Uint8 by) { return (v * by + 127) / 255; };
        row[x] = (mul(p >> 24, tint.a) << 24) | (mul((p >> 16) & 0xFF, tint.r) << 16) |
                 (mul((p >> 8) & 0xFF, tint.g) << 8) | mul(p & 0xFF, tint.b);
      }
    }
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, scaled.get()));
  if (!tex) return {whole, false};
  smooth(tex.get());
  return {sized_.emplace(std::move(key), std::move(tex)).first->second.get(), true};
}

SDL_Texture* DiscTextures::Get(int radius, SDL_Color c) {
  radius = std::clamp(radius, 1, 256);
  // The radius sits above the 32 bits of colour, so different discs cannot share a key.
  const uint64_t key =
      (uint64_t(radius) << 32) | (uint64_t(c.r) << 24) | (uint64_t(c.g) << 16) | (uint64_t(c.b) << 8) | c.a;
  if (auto it = discs_.find(key); it != discs_.end()) return it->second.get();
  if (discs_.size() >= 1024) discs_.clear();  // colours that keep changing (a fade)
  const int size = 2 * radius;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  // Coverage from 4 x 4 samples per pixel gives the edge its soft alpha.
  const float r = static_cast<float>(radius);
  const Uint32 rgb = (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - r;
          const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - r;
          inside += dx * dx + dy * dy <= r * r;
        }
      // inside runs from 0 to 16: with c.a at 255, 8 samples give 2040 / 16 = 127. The colour is
      // written even where alpha is 0, so that linear filtering does not darken the edge.
      const auto alpha = static_cast<Uint32>(inside * c.a / 16);
      row[x] = (alpha << 24) | rgb;
    }
  }
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (tex) smooth(tex.get());
  return discs_.emplace(key, std::move(tex)).first->second.get();
}

}  // namespace engine::sdl
