/*
 * Puts hand-made SDL events into SDL's queue and reads screenshots back as pixels to compare. The
 * Push functions only queue an event; it takes effect when the app next handles its events, so a
 * test has to run a frame before it looks at the result. Picture converts a file to one fixed
 * pixel layout, on which At and the counting methods rely.
 */
#include "WindowTestKit.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace forjaria_test {

int LifeRecord::Count(const std::string& hook) const {
  return static_cast<int>(std::count(hooks.begin(), hooks.end(), hook));
}

SDL_Window* OpenWindow() {
  // SDL numbers its windows from 1 upwards, so the lowest id that is still open is found first.
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

namespace {
Uint32 windowId() {
  SDL_Window* w = OpenWindow();
  return w ? SDL_GetWindowID(w) : 0;
}
}  // namespace

void PushWindowEvent(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId();
  e.window.event = static_cast<Uint8>(what);
  SDL_PushEvent(&e);
}

void PushMouseButton(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = windowId();
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void PushWheel(int x, int y, float notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = windowId();
  // The whole-number field drops any fraction (0.5 becomes 0); preciseY keeps it.
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.preciseY = notches;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
#if SDL_VERSION_ATLEAST(2, 26, 0)
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
#else
  // Before 2.26 the event carries no position, so the pointer itself is moved there.
  SDL_WarpMouseInWindow(OpenWindow(), x, y);
#endif
  SDL_PushEvent(&e);
}

void PushKey(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = windowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  SDL_PushEvent(&e);
}

void PushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

Picture::Picture(const std::filesystem::path& file) : surface_(nullptr, SDL_FreeSurface) {
  // A file that cannot be read leaves surface_ null: Ok() is then false and both sizes are 0, and
  // At must not be called.
  if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
    surface_.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0));
    SDL_FreeSurface(raw);
  }
}

SDL_Color Picture::At(int x, int y) const {
  // Rows are pitch bytes apart, which can be more than three times the width; x and y must lie
  // inside the picture.
  const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 3;
  return {p[0], p[1], p[2], 255};
}

size_t Picture::DistinctColours() const {
  std::set<Uint32> seen;
  for (int y = 0; y < Height(); ++y)
    for (int x = 0; x < Width(); ++x) {
      const SDL_Color c = At(x, y);
      seen.insert((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
    }
  return seen.size();
}

int Picture::CountNear(SDL_Rect box, SDL_Color c, int distance) const {
  int n = 0;
  for (int y = std::max(0, box.y); y < std::min(Height(), box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(Width(), box.x + box.w); ++x)
      n += ColourDistance(At(x, y), c) <= distance;
  return n;
}

int ColourDistance(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

SDL_Color Rgb(float r, float g, float b) {
  // Adding a half rounds to the nearest: 0.45 gives 114.75, then 115 and not 114. The values must
  // lie in 0 to 1.
  auto c = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
  return {c(r), c(g), c(b), 255};
}

}  // namespace forjaria_test
