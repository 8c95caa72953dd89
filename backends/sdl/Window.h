#pragma once
// The window and its renderer: a portrait 540 x 960 logical screen scaled to fit the
// window, with black bars where the proportions differ.

#include <filesystem>
#include <string>

#include "backends/sdl/SdlApp.h"
#include "backends/sdl/SdlHandles.h"
#include "engine/scene/Math.h"

namespace engine::sdl {

/// SDL, SDL2_ttf and SDL2_image, started for the life of this object.
class SdlLibraries {
 public:
  /// Starts the libraries; Ok() tells whether it worked, Error() why not.
  explicit SdlLibraries(const WindowOptions& options, bool scripted);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }

 private:
  bool ok_ = false;
  bool ttf_ = false;
  bool image_ = false;
  std::string error_;
};

class Window {
 public:
  /// Opens the window and a renderer for it; false with a reason.
  bool Open(const WindowOptions& options, std::string& error);
  /// The window and its renderer; null until Open succeeds.
  SDL_Window* Get() const { return window_.get(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  /// The SDL render driver in use ("software", "opengl", ...).
  const std::string& RendererName() const { return rendererName_; }
  /// A point in window coordinates on the logical screen.
  Vec2 ToLogical(int x, int y) const;

 private:
  WindowPtr window_;  // destroyed after the renderer
  RendererPtr renderer_;
  std::string rendererName_;
};

/// Writes what the renderer holds now (the whole window, letterbox bars included, in
/// output pixels) to a PNG file. Call it before presenting.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
