#pragma once
// Textures that outlive a frame: pictures decoded from PNG files, and the smooth discs
// that round the corners of boxes and draw round sprites.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "backends/sdl/SdlHandles.h"

namespace engine {
struct Picture;
}

namespace engine::sdl {

/// Uploads each picture file once, on first use, for the renderer's whole life.
class PictureTextures {
 public:
  /// presized: keep copies scaled to the sizes drawn (SDL's software renderer copies an
  /// unscaled texture several times faster than it scales one).
  PictureTextures(SDL_Renderer* renderer, bool presized) : renderer_(renderer), presized_(presized) {}
  /// The picture's texture; null when its file cannot be decoded (logged once).
  SDL_Texture* Get(const Picture& picture);
  /// A texture to draw, and whether the tint is already in it.
  struct Drawable {
    SDL_Texture* texture = nullptr;
    bool tinted = false;
  };
  /// The texture to draw the picture over w x h output pixels with tint: with presized,
  /// upright pictures get a copy of exactly that size and tint, made once; otherwise Get's.
  Drawable ForBox(const Picture& picture, int w, int h, SDL_Color tint, bool upright);

 private:
  struct Source {
    TexturePtr texture;
    SurfacePtr pixels;  // kept for the scaled copies
  };
  SDL_Renderer* renderer_;
  bool presized_;
  std::map<std::string, Source, std::less<>> sources_;
  std::map<std::tuple<std::string, int, int, Uint32>, TexturePtr> sized_;
};

/// Discs of one colour with antialiased edges, by radius in output pixels. Coloured in
/// the texture rather than tinted when drawn: SDL's software renderer copies untinted
/// textures several times faster.
class DiscTextures {
 public:
  explicit DiscTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  /// A (2 radius) x (2 radius) texture of a disc of colour c; radius is clamped to 1..256.
  SDL_Texture* Get(int radius, SDL_Color c);

 private:
  SDL_Renderer* renderer_;
  std::map<uint64_t, TexturePtr> discs_;
};

}  // namespace engine::sdl
