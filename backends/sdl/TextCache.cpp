/*
 * Turns labels into textures and keeps them between frames. Get finds or lays out the entry for a
 * label's look and text, Bands draws the parts of it that are about to be seen, and Evict drops
 * entries that have gone unused. Layout only measures and breaks lines, so a long text costs
 * texture memory just for the bands that were shown. Entries are shared by labels that look the
 * same, and a second index from label to entry spares building the full key each frame.
 */
#include "backends/sdl/TextCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "backends/sdl/TextLayout.h"
#include "engine/platform/Log.h"

namespace engine::sdl {
namespace {

// An entry goes once it has been unused for longer than this.
constexpr double kKeepSeconds = 3;
constexpr size_t kMaxEntries = 4000;

bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// "DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf".
std::filesystem::path boldSibling(const std::filesystem::path& regular) {
  std::filesystem::path b = regular;
  b.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
  return isFile(b) ? b : std::filesystem::path{};
}

// A long text is cut into bands of about this many rows; one no taller stays whole.
constexpr int kBandPixels = 1024;
constexpr int kWholePixels = 2048;

// Everything of a label's look but its text, which follows it in the cache's keys.
void writePrefix(const TextLook& look, std::string& key) {
  const TextBase& t = *look.label;
  const SDL_Color c = ToSdl(t.color.r, t.color.g, t.color.b, t.color.a);
  key.clear();
  key += look.rich ? 'r' : 'p';
  key += t.bold ? 'b' : 'n';
  key += static_cast<char>('0' + static_cast<int>(t.hAlign));
  // Asked for each label of every frame drawn: numbers written in place, no strings made.
  char digits[16];
  auto add = [&](long v) {
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    key.append(digits, end);
    key += ',';
  };
  for (int v : {look.pixelSize, look.wrapWidth, int(c.r), int(c.g), int(c.b), int(c.a)}) add(v);
  // Line spacing enters the key in 64ths, so 18.5 is written as 1184 and differences too small to
  // matter share an entry.
  add(std::lround(look.lineSkip * 64));
}

// Compares the two halves in place, so that a label that did not change costs no joined string.
// The size check comes first and rules out a key that merely starts the same way.
bool isKeyOf(const std::string& key, const std::string& prefix, const std::string& text) {
  return key.size() == prefix.size() + text.size() && key.compare(0, prefix.size(), prefix) == 0 &&
         key.compare(prefix.size(), text.size(), text) == 0;
}

}  // namespace

// The first candidate that opens as a font wins: the preferred file, then the environment
// variable, then the usual system places. Only files somebody named are warned about. An empty
// result means no font was found.
FontFiles FindFonts(const std::filesystem::path& preferred) {
  struct Candidate {
    std::filesystem::path file;
    const char* askedBy;  // who named it; null for the places the default font lives
  };
  std::vector<Candidate> candidates;
  if (!preferred.empty()) candidates.push_back({preferred, "--font"});
  if (const char* env = std::getenv("FORJARIA_FONT"); env && *env) candidates.push_back({env, "FORJARIA_FONT"});
  for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                        "/usr/share/fonts/dejavu/DejaVuSans.ttf"})
    candidates.push_back({p, nullptr});
  for (const auto& c : candidates) {
    // A file that is not a font would give a screen without a single text.
    const char* fault = !isFile(c.file) ? "no such file" : !FontFileOpens(c.file) ? "not a font file" : nullptr;
    if (!fault) return {c.file, boldSibling(c.file)};
    if (c.askedBy)
      log::Warning(std::string(c.askedBy) + ": " + c.file.string() + ": " + fault + "; using the default font instead");
  }
  return {};
}

bool FontFileOpens(const std::filesystem::path& file) {
  FontPtr font(TTF_OpenFont(file.string().c_str(), 12));
  return font != nullptr;
}

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), files_(std::move(fonts)) {}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // Without a bold file of its own, the regular font is loaded and SDL_ttf thickens it.
  const bool ownBold = bold && !files_.bold.empty();
  const std::string file = (ownBold ? files_.bold : files_.regular).string();
  FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
  if (!font) {
    log::Error("font " + file + " could not be opened: " + TTF_GetError());
  } else if (bold && !ownBold) {
    TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  }
  // A failed open is stored as null too, so the error is logged once for each size and weight, not
  // on each request.
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextImage TextCache::Get(const TextLook& look, double now) {
  const std::string& text = look.label->text;
  if (text.empty() || look.pixelSize <= 0) return {};
  writePrefix(look, prefix_);
  Entry* e = nullptr;
  // The label's address alone proves nothing: its text or colour may have changed, or another
  // label may now live there. The entry is used only if its key still matches.
  if (auto s = seen_.find(look.label); s != seen_.end() && isKeyOf(*s->second->key, prefix_, text)) e = s->second;
  if (!e) {
    std::string key = prefix_ + text;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      // Moving the clock ahead by the keep time makes entries from earlier frames count as
      // expired, while those stamped with this same now stay.
      if (entries_.size() >= kMaxEntries) Evict(now + kKeepSeconds);  // a burst of changing labels
      it = entries_.emplace(std::move(key), Layout(look)).first;
      // Points at the map's own copy of the key, so it is valid as long as the entry is.
      it->second.key = &it->first;
    }
    e = &it->second;
    if (seen_.size() >= 2 * kMaxEntries) seen_.clear();  // labels long gone
    seen_[look.label] = e;
  }
  e->lastUsed = now;
  if (e->lines.empty()) return {};  // no font
  return {e, e->width, e->height, e->id};
}

// Returns the bands that touch rows top to bottom, bottom excluded, drawing those not made yet.
// With bands starting at 0 and 1020, a request for 1020 to 1500 gives the second alone. The search
// relies on Layout storing bands from top to bottom. The list is reused, so the next call
// overwrites it.
const std::vector<TextBand>& TextCache::Bands(const TextImage& image, int top, int bottom) {
  bands_.clear();
  if (!image.entry) return bands_;
  Entry& e = *static_cast<Entry*>(image.entry);
  auto b = std::partition_point(e.bands.begin(), e.bands.end(), [&](const Band& x) { return x.y + x.height <= top; });
  for (; b != e.bands.end() && b->y < bottom; ++b) {
    if (!b->made) Draw(e, *b);
    if (b->texture) bands_.push_back({b->texture.get(), b->y, b->height});
  }
  return bands_;
}

void TextCache::Evict(double now) {
  // Runs at most about once a second, unless the cache is full.
  if (now - lastEviction_ < 1 && entries_.size() < kMaxEntries) return;
  lastEviction_ = now;
  // The label index holds pointers to entries, so it has to be emptied as soon as one of them is
  // erased; Get fills it again.
  if (std::erase_if(entries_, [&](const auto& e) { return now - e.second.lastUsed > kKeepSeconds; }) > 0) seen_.clear();
}

TextCache::Entry TextCache::Layout(const TextLook& look) {
  Entry e;
  e.id = nextId_++;
  const TextBase& label = *look.label;
  TTF_Font* regular = Font(look.pixelSize, false);
  // An entry without lines is cached as well, and Get turns it into an empty image.
  if (!regular) return e;
  e.runs = look.rich ? ParseRichText(label.text, label.color, label.bold)
                     : std::vector<TextRun>{{label.text, label.color, label.bold}};
  const MeasureText measure = [&](std::string_view text, bool bold) {
    TTF_Font* f = Font(look.pixelSize, bold);
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
    if (f && !text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return w;
  };
  e.lines = BreakLines(e.runs, look.wrapWidth, measure);
  // A set line spacing places line k at k times it, rounded, so that long texts do not drift.
  e.skip = look.lineSkip > 0 ? static_cast<double>(look.lineSkip) : TTF_FontLineSkip(regular);
  e.pixelSize = look.pixelSize;
  e.align = label.hAlign;
  e.width = 1;
  for (const TextLine& l : e.lines) e.width = std::max(e.width, l.width);
  const size_t n = e.lines.size();
  e.height = std::max(1, static_cast<int>(std::ceil(e.skip * static_cast<double>(n))));
  const auto rowOf = [&](size_t k) { return static_cast<int>(std::lround(e.skip * static_cast<double>(k))); };
  if (e.height <= kWholePixels) {
    e.bands.push_back({nullptr, 0, n, 0, e.height, false});
    return e;
  }
  // With a skip of 20, 1024 / 20 gives 51 lines, so the second band starts at row 1020. A line
  // taller than a band still gets one to itself.
  const size_t perBand = std::max<size_t>(1, static_cast<size_t>(kBandPixels / std::max(1.0, e.skip)));
  for (size_t first = 0; first < n; first += perBand) {
    const size_t last = std::min(n, first + perBand);
    // A band ends where the next one's first line starts, from the same rounding, so bands meet
    // without a gap or an overlap.
    const int y = rowOf(first), end = last == n ? e.height : rowOf(last);
    e.bands.push_back({nullptr, first, last, y, end - y, false});
  }
  return e;
}

void TextCache::Draw(Entry& e, Band& band) {
  ++renders_;
  // Set before anything can fail, so a band that cannot be drawn is not tried again each frame;
  // Bands then leaves it out.
  band.made = true;
  TTF_Font* regular = Font(e.pixelSize, false);
  if (!regular || band.height <= 0) return;
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, e.width, band.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return;
  SDL_FillRect(canvas.get(), nullptr, 0);
  const auto rowOf = [&](size_t k) { return static_cast<int>(std::lround(e.skip * static_cast<double>(k))); };
  // Lines above the band whose glyphs hang down into it are drawn too, in the same order,
  // so that a band looks exactly like its rows of the whole picture.
  const int reach = 2 * TTF_FontHeight(regular);
  size_t from = band.first;
  while (from > 0 && rowOf(from - 1) + reach > band.y) --from;
  for (size_t k = from; k < band.last; ++k) {
    const TextLine& line = e.lines[k];
    // Negative for the lines taken from above the band; the blit clips what falls outside the
    // canvas.
    const int y = rowOf(k) - band.y;
    const int x0 = e.align == HAlign::Left    ? 0
                   : e.align == HAlign::Right ? e.width - line.width
                                              : (e.width - line.width) / 2;
    for (const LineSegment& seg : line.segments) {
      const TextRun& run = e.runs[seg.run];
      TTF_Font* f = Font(e.pixelSize, run.bold);
      if (!f || seg.text.find_first_not_of(" \t") == std::string::npos) continue;
      const SDL_Color c = ToSdl(run.color.r, run.color.g, run.color.b, run.color.a);
      SurfacePtr piece(TTF_RenderUTF8_Blended(f, seg.text.c_str(), c));
      if (!piece) continue;
      // Pieces do not overlap: copy their alpha as it is instead of blending it.
      SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
      SDL_Rect at{x0 + seg.x, y, piece->w, piece->h};
      SDL_BlitSurface(piece.get(), nullptr, canvas.get(), &at);
    }
  }
  band.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
  if (band.texture) {
    SDL_SetTextureBlendMode(band.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(band.texture.get(), SDL_ScaleModeLinear);
  }
}

}  // namespace engine::sdl
