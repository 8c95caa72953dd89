#pragma once
// The driver: runs the real scenes from a script of commands, one per line, so that
// every screen can be exercised end to end (tests, benchmarks, testers).

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class World;

/// What runs the frames for the driver: the headless loop, or the window, which also
/// draws each frame and can take screenshots.
class DriverHost {
 public:
  virtual ~DriverHost() = default;
  /// Runs one frame of dt seconds (and draws it when there is a window).
  virtual void Frame(double dt) = 0;
  /// Writes what the window shows to file; false with a reason when there is no window.
  virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
};

/// Reads commands and runs them against world. Output (tree, text, prefs) goes to out;
/// errors go to err as "<script>:<line>: <command>: <reason>".
class Driver {
 public:
  Driver(World& world, DriverHost& host, std::ostream& out, std::ostream& err);
  /// Runs one command; false on error (already reported).
  bool RunLine(std::string_view line, int lineNumber, std::string_view scriptName = "script");
  /// Runs every line of in until `quit` or the end. Returns the exit code: 0 when all
  /// went well, 1 at the first failing command (the rest is not run).
  int RunScript(std::istream& in, std::string_view scriptName);
  /// A `quit` command was run (or the world closed).
  bool QuitRequested() const { return quit_; }

 private:
  World& world_;
  DriverHost& host_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
};

/// The host without a window: frames are world steps, screenshots are refused.
class HeadlessHost : public DriverHost {
 public:
  explicit HeadlessHost(World& world) : world_(world) {}
  void Frame(double dt) override;
  bool Screenshot(const std::filesystem::path& file, std::string& error) override;

 private:
  World& world_;
};

}  // namespace engine
