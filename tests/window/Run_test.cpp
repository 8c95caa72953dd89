// engine::sdl::Run as the game calls it: scripted through the driver, or played, with the
// window's closing, minimising and signals ending or pausing the game properly.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <iostream>
#include <sstream>
#include <thread>

#include "TestScreen.h"
#include "WindowTestKit.h"
#include "backends/headless/Driver.h"
#include "backends/headless/WaitingInput.h"
#include "backends/sdl/SdlApp.h"
#include "engine/scene/World.h"

namespace forjaria_test {
namespace {

using engine::sdl::WindowOptions;

// Does something on a given frame of play, and on pause and resume.
class Stagehand : public engine::Cloneable<Stagehand> {
 public:
  // Frames are counted from 1, so a laterFrame of 0 never matches and the second action stays off
  // until a test sets it.
  int atFrame = 3, laterFrame = 0;
  std::function<void()> act, later, onPause, onResume;
  void OnUpdate() override {
    ++frames_;
    if (frames_ == atFrame && act) act();
    if (frames_ == laterFrame && later) later();
  }
  void OnPause() override {
    if (onPause) onPause();
  }
  void OnResume() override {
    if (onResume) onResume();
  }

 private:
  int frames_ = 0;
};

class RunTest : public ::testing::Test {
 protected:
  // The record is shared with LifeLog so that its counts can still be read after Run has closed
  // the world and destroyed the object. hand is a plain pointer into that same object, so tests
  // set its hooks before calling Run.
  void SetUp() override {
    LoadTestScreen(world);
    SceneObject& o = world.CreateObject("Life");
    o.AddComponent<LifeLog>(record);
    hand = &o.AddComponent<Stagehand>();
  }
  using SceneObject = engine::SceneObject;

  // Output goes to std::cout and std::cerr, the streams the tests capture. The name marks error
  // messages, as in "bad.txt:2".
  engine::ScriptRunner Script(std::istream& script, const char* name) {
    return engine::WindowScript(world, script, name, std::cout, std::cerr);
  }

  engine::World world;
  std::shared_ptr<LifeRecord> record = std::make_shared<LifeRecord>();
  Stagehand* hand = nullptr;
};

TEST_F(RunTest, AScriptClicksThroughTheDriverAndTakesAScreenshot) {
  const auto file = OutputDir() / "scripted.png";
  // A screenshot left by an earlier run could otherwise pass the checks below even if this run
  // wrote none.
  std::filesystem::remove(file);
  std::istringstream script("frames 3\nclick Canvas/Button\nclick Canvas/Button/Caption\nframes 2\nscreenshot " +
                            file.string() + "\ntext CountLabel\nquit\n");
  ::testing::internal::CaptureStdout();
  const int code = engine::sdl::Run(world, WindowOptions{}, Script(script, "click.txt"));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  // The second click names the caption, a child of the button, and must still count as a click on
  // the button; hence 2.
  EXPECT_NE(out.find("Cliques: 2"), std::string::npos) << out;
  Picture shot(file);
  ASSERT_TRUE(shot.Ok());
  EXPECT_EQ(shot.Width(), 540);
  EXPECT_EQ(shot.Height(), 960);
  EXPECT_GT(shot.DistinctColours(), 100u);
  EXPECT_GT(shot.CountNear({40, 670, 460, 50}, {255, 255, 255, 255}, 30), 100) << "the count is drawn";
  EXPECT_EQ(record->Count("close"), 1);
  EXPECT_EQ(record->Count("destroy"), 1);
}

TEST_F(RunTest, AFailingCommandEndsTheScriptAndTheGameStillClosesOnce) {
  std::istringstream script("frames 1\nclick Canvas/NoSuchThing\nframes 1\n");
  ::testing::internal::CaptureStderr();
  const int code = engine::sdl::Run(world, WindowOptions{}, Script(script, "bad.txt"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  // The click on the missing object is the script's second line, and the message has to point
  // there.
  EXPECT_NE(err.find("bad.txt:2"), std::string::npos) << err;
  EXPECT_EQ(record->Count("close"), 1);
}

struct EndCase {
  const char* name;
  std::function<void()> end;
};

// GoogleTest finds this through argument-dependent lookup, so a failing case is shown by its name
// instead of as the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class Ending : public RunTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ending, PlayStopsAndTheClosingHooksRunOnce) {
  // The ending is triggered from inside OnUpdate on the third frame, while Run is in the middle of
  // play.
  hand->act = GetParam().end;
  WindowOptions options;
  options.maxFps = 0;
  EXPECT_EQ(engine::sdl::Run(world, options), 0);
  EXPECT_TRUE(world.Closed());
  EXPECT_EQ(record->Count("close"), 1);
  EXPECT_EQ(record->Count("destroy"), 1);
  EXPECT_EQ(record->Count("pause"), 0);
}

// std::raise runs the handler on the calling thread before it returns, so the two signal cases
// rely on Run having installed its handlers by then. The default action would end the whole test
// program.
INSTANTIATE_TEST_SUITE_P(Table, Ending,
                         ::testing::Values(EndCase{"WindowClosed", [] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }},
                                           EndCase{"Quit", [] { PushQuit(); }},
                                           EndCase{"Sigterm", [] { std::raise(SIGTERM); }},
                                           EndCase{"Sigint", [] { std::raise(SIGINT); }}),
                         [](const ::testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name); });

TEST_F(RunTest, MinimisedSavesAndPlaysOnThenCloses) {
  // No window manager under Xvfb answers a minimise: the events a desktop sends are sent
  // instead. Frames go on while minimised, so the close at a later frame is reached.
  hand->act = [] { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); };
  hand->laterFrame = 12;
  hand->later = [] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); };
  WindowOptions options;
  options.maxFps = 0;
  EXPECT_EQ(engine::sdl::Run(world, options), 0);
  // No restore event is pushed, yet resume must come before close, so a pause is not left open
  // when the game ends.
  EXPECT_EQ(record->hooks, (std::vector<std::string>{"pause", "resume", "close", "destroy"}));
}

TEST_F(RunTest, ASignalEndsAScriptThatWaitsForItsNextLine) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  engine::WaitingInput input(ends[0]);
  std::istream script(&input);
  // These few bytes fit in the pipe's buffer, so the write needs no reader yet. Once the two
  // frames are played, the script waits on a pipe that is empty but still open.
  ASSERT_EQ(write(ends[1], "frames 2\n", 9), 9);
  // The tester types nothing more; the signal must be heard while the script waits.
  // Should it not be, the late line below ends the wait and shows.
  std::promise<void> ended;
  // Sends the signal after 300 ms, then gives Run 5 seconds to end. The late line is written only
  // after that, so a run it had to rescue also breaks the 4 second limit checked below.
  std::thread tester([w = ends[1], done = ended.get_future()] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(getpid(), SIGTERM);
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      [[maybe_unused]] const auto n = write(w, "echo too late\n", 14);
    }
    close(w);
  });
  const auto start = std::chrono::steady_clock::now();
  ::testing::internal::CaptureStdout();
  const int code = engine::sdl::Run(world, WindowOptions{}, Script(script, "typed"));
  const std::string out = ::testing::internal::GetCapturedStdout();
  const auto took = std::chrono::steady_clock::now() - start;
  // Comes before the join: otherwise the tester would sit out its 5 seconds and the join would
  // wait with it.
  ended.set_value();
  tester.join();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out.find("too late"), std::string::npos) << out;
  EXPECT_LT(took, std::chrono::seconds(4));
  EXPECT_EQ(record->Count("close"), 1);
  EXPECT_EQ(record->Count("destroy"), 1);
}

TEST_F(RunTest, SignalsGoBackToWhatTheyWereAfterwards) {
  hand->act = [] { PushQuit(); };
  struct sigaction before {};
  // With a null new action, sigaction only reads the current one and changes nothing.
  sigaction(SIGTERM, nullptr, &before);
  engine::sdl::Run(world, WindowOptions{});
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(before.sa_handler, after.sa_handler);
}

}  // namespace
}  // namespace forjaria_test
