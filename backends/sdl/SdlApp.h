#pragma once
// The window backend: a real window on SDL2 that draws the world and its UI, takes
// pointer and keyboard input and turns window events into application events.

#include <filesystem>
#include <string>

#include "engine/platform/DriverHost.h"

namespace engine {
class World;
}

namespace engine::sdl {

struct WindowOptions {
  int width = 540;  ///< initial window size in screen pixels (logical size is 540 x 960)
  int height = 960;
  /// Shrinks the window to fit the display when it is too large for it. Scripted runs
  /// keep the size asked for, so that their screenshots are the same everywhere.
  bool fitDisplay = true;
  std::string title = "Forjaria";
  std::filesystem::path fontPath;  ///< empty: FORJARIA_FONT, else DejaVu Sans found at run time
  int maxFps = 60;                 ///< frames a second at most; 0 or less: no cap
  bool vsync = true;               ///< wait for the display where it can be waited for
  /// SDL render driver ("software", "opengl", ...). Empty: SDL_RENDER_DRIVER when set,
  /// else the accelerated one unless its OpenGL is itself a software rasteriser (Xvfb's
  /// llvmpipe costs more processor time than SDL's own software renderer).
  std::string renderer;
  /// SDL video driver ("x11", "wayland", "offscreen", ...). Empty: SDL_VIDEODRIVER when
  /// set, else SDL's choice, except that a script run with no display uses "offscreen"
  /// and a run to be played with no display is refused.
  std::string videoDriver;
};

/// Opens the window and plays world until the window is closed, SIGINT or SIGTERM
/// arrives, or the world closes. The closing hooks run exactly once. Minimising or
/// hiding the window is a save moment (a pause and a resume at once) and the world goes
/// on playing, undrawn; the system sending the application to the background pauses it
/// until it returns; focus changes are focus events. With a script, the driver runs its
/// commands, stepping frames by hand while the window shows them (only closing the
/// window is taken from the user then, so that runs repeat), and the window closes at
/// the end of the script; while the script waits for a line, the host's Idle keeps the
/// window answering, and closing the window or a signal then ends it too. `screenshot FILE.png` writes the window's
/// pixels as shown, letterbox bars included (540 x 960 at the default size). Returns the exit code: the driver's with a
/// script, 2 when the window cannot be opened (no display among other reasons, unless SDL_VIDEODRIVER or videoDriver
/// names one), else 0. script: runs the driver on the window's host; empty: the window is played.
int Run(World& world, const WindowOptions& options, const ScriptRunner& script = {});

}  // namespace engine::sdl
