#pragma once
// Labels drawn into textures with SDL2_ttf, kept while they are in use so that text that
// does not change costs nothing to draw again. A long text is drawn in bands of lines, each
// its own texture made when it first comes into view: no texture grows past what a renderer
// can hold, and a list of thousands of lines draws only the few bands on screen.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/TextLayout.h"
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

/// A band of a label's picture: its texture and its rows, in output pixels from the top.
struct TextBand {
  SDL_Texture* texture = nullptr;
  int y = 0;
  int height = 0;
};

/// A label's picture, laid out but drawn only band by band (Bands): size in output pixels.
/// Valid until the cache's next Evict.
struct TextImage {
  void* entry = nullptr;  ///< null: nothing to draw
  int width = 0;
  int height = 0;
  uint64_t id = 0;  ///< the same for the same text and look while it stays in the cache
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
  /// The bands of image that reach into the output rows [top, bottom), measured from its
  /// top, drawn now if they were not yet; the result lasts until the next call.
  const std::vector<TextBand>& Bands(const TextImage& image, int top, int bottom);
  /// Forgets the entries not used during the last few seconds.
  void Evict(double now);
  /// Count of textures made so far (each one a cache miss, a band of a long text counts).
  uint64_t Renders() const { return renders_; }
  /// Labels held now.
  size_t Size() const { return entries_.size(); }

 private:
  struct Band {
    TexturePtr texture;
    size_t first = 0, last = 0;  // lines [first, last)
    int y = 0, height = 0;
    bool made = false;
  };
  struct Entry {
    const std::string* key = nullptr;  // the map's own
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    std::vector<Band> bands;
    double skip = 0;
    int pixelSize = 0;
    HAlign align = HAlign::Center;
    int width = 0;
    int height = 0;
    double lastUsed = 0;
    uint64_t id = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);
  Entry Layout(const TextLook& look);
  void Draw(Entry& e, Band& band);

  SDL_Renderer* renderer_;
  FontFiles files_;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  // The entry each label had last, so that an unchanged label is known by comparing its text
  // with the entry's key instead of hashing it again (a long list's text every frame).
  std::unordered_map<const TextBase*, Entry*> seen_;
  std::string prefix_;  // reused from label to label
  std::vector<TextBand> bands_;
  double lastEviction_ = 0;
  uint64_t renders_ = 0;
  uint64_t nextId_ = 1;
};

}  // namespace engine::sdl
