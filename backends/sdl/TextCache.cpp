#include "backends/sdl/TextCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "backends/sdl/TextLayout.h"
#include "engine/platform/Log.h"

namespace engine::sdl {
namespace {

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

std::string keyOf(const TextLook& look) {
  const TextBase& t = *look.label;
  const SDL_Color c = ToSdl(t.color.r, t.color.g, t.color.b, t.color.a);
  std::string key;
  key.reserve(t.text.size() + 32);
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
  add(std::lround(look.lineSkip * 64));
  key += t.text;
  return key;
}

}  // namespace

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
  const bool ownBold = bold && !files_.bold.empty();
  const std::string file = (ownBold ? files_.bold : files_.regular).string();
  FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
  if (!font) {
    log::Error("font " + file + " could not be opened: " + TTF_GetError());
  } else if (bold && !ownBold) {
    TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  }
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextImage TextCache::Get(const TextLook& look, double now) {
  if (look.label->text.empty() || look.pixelSize <= 0) return {};
  std::string key = keyOf(look);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxEntries) Evict(now + kKeepSeconds);  // a burst of changing labels
    it = entries_.emplace(std::move(key), Render(look)).first;
  }
  it->second.lastUsed = now;
  return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::Evict(double now) {
  if (now - lastEviction_ < 1 && entries_.size() < kMaxEntries) return;
  lastEviction_ = now;
  std::erase_if(entries_, [&](const auto& e) { return now - e.second.lastUsed > kKeepSeconds; });
}

TextCache::Entry TextCache::Render(const TextLook& look) {
  ++renders_;
  const TextBase& label = *look.label;
  TTF_Font* regular = Font(look.pixelSize, false);
  if (!regular) return {};
  const std::vector<TextRun> runs = look.rich ? ParseRichText(label.text, label.color, label.bold)
                                              : std::vector<TextRun>{{label.text, label.color, label.bold}};
  const MeasureText measure = [&](std::string_view text, bool bold) {
    TTF_Font* f = Font(look.pixelSize, bold);
    int w = 0, h = 0;
    if (f && !text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return w;
  };
  const std::vector<TextLine> lines = BreakLines(runs, look.wrapWidth, measure);
  // A set line spacing places line k at k times it, rounded, so that long texts do not drift.
  const double skip = look.lineSkip > 0 ? static_cast<double>(look.lineSkip) : TTF_FontLineSkip(regular);
  int width = 1;
  for (const TextLine& l : lines) width = std::max(width, l.width);
  const int height = std::max(1, static_cast<int>(std::ceil(skip * static_cast<double>(lines.size()))));
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return {};
  SDL_FillRect(canvas.get(), nullptr, 0);
  size_t k = 0;
  for (const TextLine& line : lines) {
    const int y = static_cast<int>(std::lround(skip * static_cast<double>(k++)));
    const int x0 = label.hAlign == HAlign::Left    ? 0
                   : label.hAlign == HAlign::Right ? width - line.width
                                                   : (width - line.width) / 2;
    for (const LineSegment& seg : line.segments) {
      const TextRun& run = runs[seg.run];
      TTF_Font* f = Font(look.pixelSize, run.bold);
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
  Entry e;
  e.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
  if (e.texture) {
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
  }
  e.width = width;
  e.height = height;
  return e;
}

}  // namespace engine::sdl
