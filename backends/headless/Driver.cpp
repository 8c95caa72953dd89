/*
 * Turns script lines into calls on the world. RunScript feeds lines to RunLine, which splits off
 * the command name, looks it up among the built-in commands and then the added ones, and hands the
 * remaining text to the handler as Args. Handlers fail by throwing; RunLine turns that into one
 * error line and false, which stops the script. Time moves only through host_.Frame, so the same
 * commands run with or without a window. quit_ ends the script loop, and focusLost_ pairs blur
 * with focus.
 */
#include "backends/headless/Driver.h"

#include <cmath>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "backends/headless/Args.h"
#include "backends/headless/WaitingInput.h"
#include "engine/platform/Language.h"
#include "engine/platform/Log.h"
#include "engine/platform/Signals.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr double kDefaultDt = 1.0 / 60;
// A typo such as `advance 3600000` should fail, not run for hours.
constexpr double kMaxFrames = 1e7;
constexpr const char* kPausedError = "the game is paused (resume it first; `utc` moves the wall clock)";

}  // namespace

Driver::Driver(World& world, DriverHost& host, std::ostream& out, std::ostream& err)
    : world_(world), host_(host), out_(out), err_(err) {}

// Gives nullptr for an unknown name, which RunLine and AddCommand both rely on. The keys are views
// of string literals, so they stay valid for the program's life.
Driver::Command Driver::Find(std::string_view name) {
  static const std::map<std::string_view, Command> commands = {
      {"press", &Driver::RunPress},
      {"release", &Driver::RunRelease},
      {"click", &Driver::RunClick},
      {"scroll", &Driver::RunScroll},
      {"drag", &Driver::RunDrag},
      {"key", &Driver::RunKey},
      {"key-down", &Driver::RunKeyDown},
      {"key-up", &Driver::RunKeyUp},
      {"send", &Driver::RunSend},
      {"advance", &Driver::RunAdvance},
      {"frames", &Driver::RunFrames},
      {"wait-until", &Driver::RunWaitUntil},
      {"pause", &Driver::RunPause},
      {"resume", &Driver::RunResume},
      {"blur", &Driver::RunBlur},
      {"focus", &Driver::RunFocus},
      {"quit", &Driver::RunQuit},
      {"scene", &Driver::RunScene},
      {"tree", &Driver::RunTree},
      {"text", &Driver::RunText},
      {"prefs", &Driver::RunPrefs},
      {"prefs-import", &Driver::RunPrefsImport},
      {"utc", &Driver::RunUtc},
      {"seed", &Driver::RunSeed},
      {"lang", &Driver::RunLang},
      {"screenshot", &Driver::RunScreenshot},
      {"expect-text", &Driver::RunExpectText},
      {"expect-pref", &Driver::RunExpectPref},
      {"expect-absent", &Driver::RunExpectAbsent},
      {"echo", &Driver::RunEcho},
      {"log-contains", &Driver::RunLogContains},
  };
  auto it = commands.find(name);
  return it == commands.end() ? nullptr : it->second;
}

namespace {
// Shared by every Driver and built at first use, so a command may be added before any Driver
// exists. std::less<> lets RunLine search by string_view without building a string.
std::map<std::string, Driver::Extension, std::less<>>& extensions() {
  static std::map<std::string, Driver::Extension, std::less<>> added;
  return added;
}
}  // namespace

void Driver::AddCommand(std::string name, Extension command) {
  // Two features giving one name would leave one of them unreachable: a fault of the build.
  if (Find(name) || extensions().contains(name)) throw std::logic_error("driver command added twice: " + name);
  extensions()[std::move(name)] = std::move(command);
}

bool Driver::RunLine(std::string_view line, int lineNumber, std::string_view scriptName) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (line.empty() || line.front() == '#') return true;
  const size_t space = line.find_first_of(" \t");
  const std::string_view name = line.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
  // Kept apart from the message text, since an exception may carry an empty message and must still
  // count as a failure.
  std::optional<std::string> error;
  try {
    // Thrown inside the try so that it is reported like other failures; blank lines and comments
    // have already returned true and still pass after closing.
    if (world_.Closed()) throw CommandError("the game has closed");
    const Command command = Find(name);
    Args args(rest);
    if (command) {
      (this->*command)(args);
    } else if (auto it = extensions().find(name); it != extensions().end()) {
      it->second(world_, args, out_);
      out_.flush();
    } else {
      throw CommandError("unknown command");
    }
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "failed";
  }
  if (!error) return true;
  err_ << scriptName << ':' << lineNumber << ": " << name << ": " << (error->empty() ? "failed" : *error) << std::endl;
  return false;
}

int Driver::RunScript(std::istream& in, std::string_view scriptName) {
  std::string line;
  int number = 0;
  // SIGINT or SIGTERM ends the script as its end would: the game closes and saves. A read
  // of standard input that waits is cut short by the signal.
  while (!quit_ && !SignalWatch::Raised() && std::getline(in, line)) {
    // Counts blank and comment lines as well, so that the number in an error matches the script's
    // text.
    ++number;
    if (!RunLine(line, number, scriptName)) return 1;
    // A command that closes the game ends the script with code 0; otherwise the next command would
    // fail with "the game has closed".
    if (world_.Closed()) quit_ = true;
  }
  return 0;
}

// The pause is tested once, before the loop, so even a count of 0 fails while paused. Closing or a
// signal ends the loop early without an error.
void Driver::Frames(int64_t count, double dt) {
  if (world_.Paused()) throw CommandError(kPausedError);
  for (int64_t i = 0; i < count && !world_.Closed() && !SignalWatch::Raised(); ++i) host_.Frame(dt);
}

void Driver::RunAdvance(Args& a) {
  const double seconds = NonNegative(a.Word("SECONDS"), "SECONDS");
  const double fps = a.Empty() ? 60 : Positive(a.Word("FPS"), "FPS");
  a.End();
  // The limit is on frames, not seconds: 3600000 s at 60 fps would be 216000000 frames and is
  // refused before the first one runs.
  if (seconds * fps > kMaxFrames) throw CommandError("too many frames (at most 10000000 in one command)");
  if (world_.Paused()) throw CommandError(kPausedError);
  // As World::Advance: whole frames, the last one shorter when the time is not a multiple.
  const double dt = 1.0 / fps;
  double left = seconds;
  // Repeated subtraction leaves rounding dust, and the 1e-9 margin keeps it from costing an extra,
  // almost empty frame. At 60 fps, 0.04 s runs as two frames of 1/60 s and one of about 0.0067 s.
  while (left > 1e-9 && !world_.Closed() && !SignalWatch::Raised()) {
    const double d = std::min(dt, left);
    host_.Frame(d);
    left -= d;
  }
}

void Driver::RunFrames(Args& a) {
  const uint64_t n = Count(a.Word("N"), "N");
  const double dt = a.Empty() ? kDefaultDt : Positive(a.Word("DT"), "DT");
  a.End();
  // Tested before the cast in the next step, because a uint64_t count may not fit in int64_t.
  if (static_cast<double>(n) > kMaxFrames) throw CommandError("too many frames (at most 10000000 in one command)");
  Frames(static_cast<int64_t>(n), dt);
}

void Driver::RunWaitUntil(Args& a) {
  // Taken from the end first, so that an unquoted PATH may hold spaces: "Gold Panel 2" waits 2 s
  // for Gold Panel.
  const std::string secondsText = a.LastWord("a PATH and SECONDS");
  const double seconds = NonNegative(secondsText, "SECONDS");
  const std::string path = a.Rest("a PATH");
  if (seconds * 60 > kMaxFrames) throw CommandError("too long a wait");
  const auto shown = [&] {
    SceneObject* o = world_.FindByPath(path);
    return o && o->ShownInHierarchy();
  };
  // Rounds up to whole frames: 0.51 s is 30.6 frames, so 31. The small subtraction stops a product
  // a hair above a whole number from adding one more.
  const auto frames = static_cast<int64_t>(std::ceil(seconds * 60 - 1e-9));
  // The test comes before each frame: an object already shown costs no frame, even while paused,
  // and SECONDS of 0 is a single look. While a signal is raised Frames runs nothing, but i still
  // climbs, so the loop ends.
  for (int64_t i = 0; !shown(); ++i) {
    if (i >= frames || world_.Closed()) throw CommandError(Quoted(path) + " not shown after " + secondsText + " s");
    Frames(1, kDefaultDt);
  }
}

void Driver::RunPause(Args& a) {
  a.End();
  if (world_.Paused()) throw CommandError("already paused");
  world_.Send(AppEvent::Pause);
}

void Driver::RunResume(Args& a) {
  a.End();
  if (!world_.Paused()) throw CommandError("not paused");
  world_.Send(AppEvent::Resume);
}

void Driver::RunBlur(Args& a) {
  a.End();
  // focusLost_ records only what this driver sent, so a focus change from elsewhere is not noticed
  // here.
  if (focusLost_) throw CommandError("focus already lost");
  focusLost_ = true;
  world_.Send(AppEvent::FocusLost);
}

void Driver::RunFocus(Args& a) {
  a.End();
  if (!focusLost_) throw CommandError("focus not lost (blur first)");
  focusLost_ = false;
  world_.Send(AppEvent::FocusGained);
}

void Driver::RunQuit(Args& a) {
  a.End();
  world_.Send(AppEvent::Close);
  quit_ = true;
}

void Driver::RunScene(Args& a) {
  const std::string name = a.Rest("a scene NAME");
  if (!world_.HasScene(name)) {
    std::string names;
    for (const std::string& n : world_.SceneNames()) names += (names.empty() ? "" : ", ") + n;
    throw CommandError("unknown scene " + Quoted(name) + " (scenes: " + names + ")");
  }
  // Frames would refuse a paused game as well, but only after LoadScene; testing first means a
  // failed command has requested no load.
  if (world_.Paused()) throw CommandError(kPausedError);
  world_.LoadScene(name);
  Frames(1, kDefaultDt);
}

void Driver::RunUtc(Args& a) {
  const std::string text = a.Word("an ISO-TIME");
  a.End();
  const auto t = ParseUtc(text);
  if (!t) throw CommandError("not a UTC time like 2026-01-31T18:00:00Z: " + Quoted(text));
  // Has no pause check, unlike the commands that run frames: moving the wall clock while paused is
  // how a script stands for time away.
  world_.GetClocks().SetUtc(*t);
}

void Driver::RunSeed(Args& a) {
  const uint64_t seed = Count(a.Word("N"), "N");
  a.End();
  world_.GetRandom().Seed(seed);
}

void Driver::RunLang(Args& a) {
  const std::string code = a.Word("a language CODE");
  a.End();
  SetSystemLanguageOverride(code);
}

void Driver::RunScreenshot(Args& a) {
  const std::filesystem::path file = a.Rest("a FILE.png");
  std::string error;
  if (!host_.Screenshot(file, error)) throw CommandError(error.empty() ? "failed" : error);
}

void Driver::RunEcho(Args& a) { Print(a.RestOrEmpty()); }

void Driver::RunLogContains(Args& a) {
  const std::string text = a.Rest("a TEXT");
  if (!log::Contains(text)) throw CommandError("no log line contains " + Quoted(text));
}

// std::endl flushes, so a program reading the output gets each line as soon as its command has
// run.
void Driver::Print(const std::string& line) { out_ << line << std::endl; }

void HeadlessHost::Frame(double dt) {
  world_.Step(dt);
  // A step may close the world, and layout is then skipped.
  if (!world_.Closed()) ComputeLayout(world_, screen_);
}

bool HeadlessHost::Screenshot(const std::filesystem::path&, std::string& error) {
  error = "screenshot needs the window (run without --headless)";
  return false;
}

ScriptRunner WindowScript(World& world, std::istream& script, std::string scriptName, std::ostream& out,
                          std::ostream& err) {
  // world, script, out and err are captured by reference and must outlive the returned runner; the
  // name is moved in, so the runner owns it.
  return [&world, &script, name = std::move(scriptName), &out, &err](DriverHost& host) {
    // Other stream buffers make the cast give null and are read plainly. The idle callback refers
    // to host, which must live as long as lines are being waited for.
    if (auto* waiting = dynamic_cast<WaitingInput*>(script.rdbuf())) waiting->SetIdle([&host] { return host.Idle(); });
    Driver driver(world, host, out, err);
    return driver.RunScript(script, name.empty() ? "script" : name);
  };
}

int RunHeadless(World& world, Rect screen, std::istream& script, std::string_view scriptName, std::ostream& out,
                std::ostream& err) {
  // Declared first and so destroyed last, which keeps it alive through the closing below.
  SignalWatch signals;
  HeadlessHost host(world, screen);
  Driver driver(world, host, out, err);
  const int code = driver.RunScript(script, scriptName);
  // Reached after a failed script too, so the closing hooks run whatever the code is; the test
  // avoids a second Close after quit.
  if (!world.Closed()) world.Send(AppEvent::Close);
  return code;
}

}  // namespace engine
