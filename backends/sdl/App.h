#pragma once
// The window's frame loop: real-time frames at the frame cap, SDL events turned into
// the world's input and application events, and each frame drawn and shown.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/Painter.h"
#include "backends/sdl/PointerInput.h"
#include "backends/sdl/Window.h"

namespace engine {
class World;
}

namespace engine::sdl {

/// Needs SdlLibraries alive for its whole life.
class App {
 public:
  /// Plays world (which must outlive it) in a window made by Open.
  App(World& world, WindowOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Opens the window and finds the fonts; false with a reason.
  bool Open(std::string& error);
  /// Plays until the world closes: PlayFrame over and over.
  void Play();
  /// One real-time frame: events, a world step of the time since the last frame, drawing,
  /// then sleep to the frame cap. A minimised or hidden window goes on stepping without
  /// drawing; while the system has sent the application to the background (phones) no
  /// frame runs and it waits for events instead. After two frames in a row that looked
  /// the same, it waits for an event until the world's next due time (World::NextDue),
  /// running no frame meanwhile, and the next frame steps the whole time waited: the
  /// frame clock keeps real time. False once the world has closed (the closing hooks have run).
  bool PlayFrame();
  /// One frame of a script: the window may only be closed, the world steps by dt, and
  /// the frame is shown when a 60th of a second has passed since the last one shown.
  void ScriptFrame(double dt);
  /// Between a script's frames, while its next line is awaited: handles the events (only
  /// closing, as in a script frame) and shows what changed. False once the game has
  /// closed (the window was closed or a signal came).
  bool Idle();
  /// Draws the current state and writes it to a PNG file (see SaveScreenshot).
  bool Screenshot(const std::filesystem::path& file, std::string& error);

  /// Reacts to one SDL event; without interactive, only to closing.
  void Handle(const SDL_Event& e, bool interactive);
  /// Handles every waiting event.
  void PumpEvents(bool interactive);
  /// Draws and shows the frame, unless it would look exactly like the one shown (false).
  bool DrawAndPresent();
  /// Times PlayFrame has waited for the next due time instead of running frames.
  uint64_t Waits() const { return waits_; }
  /// The longest a quiet wait goes without looking at signals, seconds.
  static constexpr double kMaxWait = 0.25;
  /// A wait ends this much after the due time, so the frame it ends in finds it passed.
  static constexpr double kWakeLate = 0.001;

  /// The window, and what draws into it (valid after Open succeeds).
  Window& GetWindow() { return window_; }
  Painter& GetPainter() { return *painter_; }
  /// The window is minimised or hidden: the world plays on, nothing is drawn.
  bool Hidden() const { return hidden_; }
  /// The application is in the background (the world is paused for it).
  bool InBackground() const { return background_; }

 private:
  void SetHidden(bool hidden);
  void SetBackground(bool background);
  void SetFocused(bool focused);
  void OnKey(const SDL_KeyboardEvent& e);
  void ReleaseKeys();
  bool CloseIfAsked();
  void WaitWhileQuiet();
  double Now() const;

  World& world_;
  WindowOptions options_;
  Window window_;
  std::unique_ptr<Painter> painter_;
  PointerInput pointer_;
  FramePacer pacer_;
  bool closeAsked_ = false;
  bool hidden_ = false;
  bool background_ = false;
  int focused_ = -1;  // 0 or 1 once the window is open
  bool screenSaverOff_ = false;
  bool firstShown_ = false;
  int quietFrames_ = 0;  // frames in a row that looked like the one shown
  uint64_t waits_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace engine::sdl
