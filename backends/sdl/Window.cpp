#include "backends/sdl/Window.h"

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "backends/sdl/WorldView.h"
#include "engine/platform/Clipboard.h"

namespace engine::sdl {
namespace {

constexpr const char* kNoDisplay =
    "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): run with --headless to play "
    "through driver commands, or set SDL_VIDEODRIVER to the video driver to use";

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

// Mesa's llvmpipe and friends rasterise OpenGL on the processor, with threads, and cost
// more time than SDL's own software renderer for a 2D screen like ours.
bool softwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const auto* name = reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */));
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// Whether an accelerated renderer is worth trying at all. On a Linux desktop without a
// GPU device node (a server, a container, Xvfb) Mesa can only rasterise on the processor:
// making that OpenGL renderer, only to drop it for the software one, took most of the
// start. Elsewhere (other systems, a GPU present) the accelerated one is tried first.
bool acceleratedWorthTrying() {
  const char* video = SDL_GetCurrentVideoDriver();
  if (video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0)) return false;
  if (!video || (std::strcmp(video, "x11") != 0 && std::strcmp(video, "wayland") != 0)) return true;
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::strcmp(soft, "0") != 0)
    return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0 && ::access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  return false;
}

}  // namespace

SdlLibraries::SdlLibraries(const WindowOptions& options, bool scripted) {
  // Our own handlers turn SIGINT and SIGTERM into a proper close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The software window surface is about twice as fast without the GL upload step.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL keeps the screen awake by default; the game asks for it when it wants it.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  const bool driverAsked = !options.videoDriver.empty() || std::getenv("SDL_VIDEODRIVER");
  if (!options.videoDriver.empty()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
  } else if (!driverAsked && !hasDisplay()) {
    // A script can run on an invisible screen (screenshots work); a player cannot play on one.
    if (!scripted) {
      error_ = kNoDisplay;
      return;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("SDL could not start: ") + SDL_GetError();
    return;
  }
  // SDL falls back to an invisible screen of its own when it finds no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!scripted && !driverAsked && driver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    error_ = kNoDisplay;
    return;
  }
  // The desktop's clipboard serves the game's copy and paste while the window lives.
  engine::SetClipboardBackend([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                              [] {
                                char* text = SDL_GetClipboardText();
                                std::string out = text ? text : "";
                                SDL_free(text);
                                return out;
                              });
  if (TTF_Init() != 0) {
    error_ = std::string("SDL2_ttf could not start: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = std::string("SDL2_image has no PNG support: ") + IMG_GetError();
    return;
  }
  image_ = true;
  ok_ = true;
}

SdlLibraries::~SdlLibraries() {
  engine::SetClipboardBackend(nullptr, nullptr);
  if (image_) IMG_Quit();
  if (ttf_) TTF_Quit();
  SDL_Quit();
}

bool Window::Open(const WindowOptions& options, std::string& error) {
  int w = options.width > 0 ? options.width : static_cast<int>(kLogicalWidth);
  int h = options.height > 0 ? options.height : static_cast<int>(kLogicalHeight);
  SDL_Rect usable;
  if (options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 100 && usable.w > 100) {
    // A window taller than the screen would hide the bottom of the game.
    const float fit = std::min(1.0f, std::min(static_cast<float>(usable.w) / static_cast<float>(w),
                                              static_cast<float>(usable.h - 40) / static_cast<float>(h)));
    w = static_cast<int>(static_cast<float>(w) * fit);
    h = static_cast<int>(static_cast<float>(h) * fit);
  }
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error = std::string("the window could not be opened: ") + SDL_GetError();
    return false;
  }
  const bool chosen = !options.renderer.empty() || std::getenv("SDL_RENDER_DRIVER");
  if (!options.renderer.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderer.c_str());
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (chosen || acceleratedWorthTrying()) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, vsync));
  // Still possible: an X server that rasterises OpenGL itself (Xvfb on a machine with a GPU).
  if (renderer_ && !chosen && softwareOpenGl(renderer_.get())) renderer_.reset();
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
  if (!renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_.get(), &info);
  rendererName_ = info.name;
  SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(kLogicalWidth), static_cast<int>(kLogicalHeight));
  SDL_RenderSetIntegerScale(renderer_.get(), SDL_FALSE);
  return true;
}

Vec2 Window::ToLogical(int x, int y) const {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_.get(), x, y, &lx, &ly);
  return {lx, ly};
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("the window has no size: ") + SDL_GetError();
    return false;
  }
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  // Without the logical size the whole window is read, bars and all, pixel for pixel.
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer, &lw, &lh);
  SDL_RenderSetLogicalSize(renderer, 0, 0);
  const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
  SDL_RenderSetLogicalSize(renderer, lw, lh);
  if (read != 0) {
    error = std::string("the window's pixels could not be read: ") + SDL_GetError();
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine::sdl
