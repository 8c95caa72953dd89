#pragma once
// What a backend offers to a script of driver commands: it runs the frames (and draws them
// when there is a window). The backend knows no driver; the program hands it the runner.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/Math.h"

namespace engine {

/// What runs the frames for the driver: the headless loop, or the window, which also
/// draws each frame and can take screenshots.
class DriverHost {
 public:
  virtual ~DriverHost() = default;
  /// Runs one frame of dt seconds (and draws it when there is a window).
  virtual void Frame(double dt) = 0;
  /// Writes what the window shows to file; false with a reason when there is no window.
  virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
  /// The logical screen the world is laid out on, in pixels.
  virtual Rect Screen() const = 0;
  /// Called while the script waits for its next line; false ends the script.
  virtual bool Idle() { return true; }
};

/// Runs a whole script on host and returns the driver's exit code.
using ScriptRunner = std::function<int(DriverHost& host)>;

}  // namespace engine
