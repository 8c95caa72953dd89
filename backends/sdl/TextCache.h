#pragma once
// Labels drawn into textures with SDL2_ttf, kept while they are in use so that text that
// does not change costs nothing to draw again.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "backends/sdl/SdlHandles.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

/// The regular and bold DejaVu Sans files: the given path (its bold sibling is found by
/// name), else FORJARIA_FONT, else the system's DejaVu Sans; a named file that is missing
/// or no font is passed over with a warning. Empty when none opens. Needs TTF started.
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;  ///< empty: the regular face is emboldened
};
FontFiles FindFonts(const std::filesystem::path& preferred);
/// SDL2_ttf can open file as a font (TTF started).
bool FontFileOpens(const std::filesystem::path& file);

/// A label's picture: size in output pixels.
struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

/// What a label looks like, in output pixels.
struct TextLook {
  const TextBase* label = nullptr;
  bool rich = false;
  int pixelSize = 0;
  int wrapWidth = 0;   ///< 0: no wrapping
  float lineSkip = 0;  ///< output pixels from line to line; 0: the font's
};

class TextCache {
 public:
  /// Fonts are opened from fonts on first use, one per size and weight.
  TextCache(SDL_Renderer* renderer, FontFiles fonts);
  /// The label's texture, made on first use; null texture for empty text or when the
  /// font cannot be opened. now is in seconds and marks the entry as used.
  TextImage Get(const TextLook& look, double now);
  /// Forgets the entries not used during the last few seconds.
  void Evict(double now);
  /// Count of textures made so far (each one a cache miss).
  uint64_t Renders() const { return renders_; }
  /// Labels held now.
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    double lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);
  Entry Render(const TextLook& look);

  SDL_Renderer* renderer_;
  FontFiles files_;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  double lastEviction_ = 0;
  uint64_t renders_ = 0;
};

}  // namespace engine::sdl
