#pragma once
// The driver: runs the real scenes from a script of commands, one per line, so that
// every screen can be exercised end to end (tests, benchmarks, testers).
//
// Blank lines and lines starting with # are skipped. A PATH is a "/"-separated chain of
// object names from a top-level object, or a single name, which finds the first shown
// object of that name; it takes the rest of the line, so names may hold spaces. Where a
// PATH comes before other words, quote it when it holds spaces: "Gold Panel/Label".
//
//   press PATH, release PATH, click PATH   pointer on a shown control (release after press)
//   scroll PATH PIXELS                     moves the list at or above PATH (in view) within its content
//   drag DX DY                             the held pointer moves to its press point + (DX, DY) px
//   key KEY, key-down KEY, key-up KEY      Escape, Enter, Space, Left, Right, Up, Down, W A S D, M
//   advance SECONDS [FPS]                  frames at FPS (60) until SECONDS have passed
//   frames N [DT]                          N frames of DT seconds (1/60)
//   wait-until PATH SECONDS                frames at 60 fps until PATH is shown
//   pause, resume, blur, focus, quit       application events; quit closes (and saves)
//   scene NAME                             loads the scene, then runs one frame
//   tree [PATH], text PATH, prefs          JSON of objects / a text / the store, one line
//   prefs-import FILE.json                 writes the file's members into the store
//   utc ISO-TIME, seed N, lang CODE        clocks, random source, device language
//   screenshot FILE.png                    the window's pixels (window only)
//   expect-text PATH TEXT, expect-pref KEY VALUE, expect-absent PATH, log-contains TEXT
//   echo TEXT
//
// No frame runs while the game is paused (as on a phone): `resume` first, and move the
// wall clock with `utc` to stand for the time away.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/platform/DriverHost.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class World;
class Args;

/// Reads commands and runs them against world. Output (tree, text, prefs, echo) goes to
/// out, one line each; errors go to err as "<script>:<line>: <command>: <reason>".
class Driver {
 public:
  Driver(World& world, DriverHost& host, std::ostream& out, std::ostream& err);
  /// Runs one command; false on error (already reported). Never throws.
  bool RunLine(std::string_view line, int lineNumber, std::string_view scriptName = "script");
  /// Runs every line of in until `quit`, the world closing, or the end. Returns the exit
  /// code: 0 when all went well, 1 at the first failing command (the rest is not run).
  int RunScript(std::istream& in, std::string_view scriptName);
  /// A `quit` command was run (or the world closed).
  bool QuitRequested() const { return quit_; }

  /// A command the game adds (the engine's driver knows no game rules): it reads its
  /// arguments from args, writes its output lines to out, and throws CommandError (or any
  /// exception) to fail. Registered before scripts run; a built-in name cannot be replaced.
  using Extension = std::function<void(World& world, Args& args, std::ostream& out)>;
  static void AddCommand(std::string name, Extension command);

 private:
  using Command = void (Driver::*)(Args&);
  static Command Find(std::string_view name);

  // Frames and application events (Driver.cpp).
  void Frames(int64_t count, double dt);
  void RunAdvance(Args& a);
  void RunFrames(Args& a);
  void RunWaitUntil(Args& a);
  void RunPause(Args& a);
  void RunResume(Args& a);
  void RunBlur(Args& a);
  void RunFocus(Args& a);
  void RunQuit(Args& a);
  void RunScene(Args& a);
  void RunUtc(Args& a);
  void RunSeed(Args& a);
  void RunLang(Args& a);
  void RunScreenshot(Args& a);
  void RunEcho(Args& a);
  void RunLogContains(Args& a);

  // Pointer and keys (DriverInput.cpp).
  SceneObject& Control(const std::string& path);
  void Press(SceneObject& control);
  void Release(SceneObject& control);
  void RunPress(Args& a);
  void RunRelease(Args& a);
  void RunClick(Args& a);
  void RunScroll(Args& a);
  void RunDrag(Args& a);
  void RunKey(Args& a);
  void RunKeyDown(Args& a);
  void RunKeyUp(Args& a);
  void RunSend(Args& a);

  // Looking at the scene and the store (DriverInspect.cpp).
  SceneObject& Object(const std::string& path);
  void RunTree(Args& a);
  void RunText(Args& a);
  void RunPrefs(Args& a);
  void RunPrefsImport(Args& a);
  void RunExpectText(Args& a);
  void RunExpectPref(Args& a);
  void RunExpectAbsent(Args& a);
  void Print(const std::string& line);

  World& world_;
  DriverHost& host_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
  bool focusLost_ = false;
  ObjectRef pressed_;
};

/// The host without a window: a frame is a world step followed by a layout pass, as a
/// drawn frame would have; screenshots are refused.
class HeadlessHost : public DriverHost {
 public:
  /// screen: the logical screen the game lays itself out on.
  HeadlessHost(World& world, Rect screen) : world_(world), screen_(screen) {}
  void Frame(double dt) override;
  bool Screenshot(const std::filesystem::path& file, std::string& error) override;
  Rect Screen() const override { return screen_; }

 private:
  World& world_;
  Rect screen_;
};

/// Runs script against world with no window, laid out on screen, then closes the game
/// (its closing hooks run, once) unless a command closed it. Returns the driver's exit code.
/// The runner a window backend is handed: the driver runs script on the backend's host.
/// A script read through a WaitingInput calls the host's Idle while it waits for a line.
ScriptRunner WindowScript(World& world, std::istream& script, std::string scriptName, std::ostream& out,
                          std::ostream& err);

int RunHeadless(World& world, Rect screen, std::istream& script, std::string_view scriptName, std::ostream& out,
                std::ostream& err);

}  // namespace engine
