#pragma once
// The window backend: a real window on SDL2 that draws the world and its UI, takes
// pointer and keyboard input and turns window events into application events.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace engine::sdl {

struct WindowOptions {
  int width = 540;   ///< initial window size in screen pixels (logical size is 540 x 960)
  int height = 960;
  std::string title = "Forjaria";
  std::filesystem::path fontPath;  ///< empty: DejaVu Sans found at run time
  int maxFps = 60;
};

/// Opens the window and plays world until the window is closed, SIGINT or SIGTERM
/// arrives, or the world closes. The closing hooks run exactly once. With a script, the
/// driver runs its commands, stepping frames by hand while the window shows them, and
/// the window closes at the end of the script. Returns the exit code.
int Run(World& world, const WindowOptions& options, std::istream* script = nullptr,
        std::string_view scriptName = "");

}  // namespace engine::sdl
