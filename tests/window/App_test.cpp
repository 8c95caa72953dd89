// The game's own executable with its window, driven by a script as a tester would:
// forjaria --scene Demo --script FILE.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "WindowTestKit.h"

namespace forjaria_test {
namespace {

namespace fs = std::filesystem;

struct Result {
  // Is -1 when popen fails or the command did not exit normally, a value that no exit status, 0 to
  // 255, can have.
  int code = -1;
  std::string out;
};

Result runGame(const fs::path& dir, const std::string& script, const std::string& options = "") {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the game is launched to read it.
  std::ofstream(dir / "script.txt") << script;
  // The final 2>&1 sends the error output into the same pipe, so r.out holds both streams.
  const std::string command = std::string(FORJARIA_EXE) + " --store " + (dir / "store.sqlite").string() +
                              " --scene Demo --script " + (dir / "script.txt").string() + " " + options + " 2>&1";
  Result r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  // The output has been read to its end by now, so the game cannot be stuck writing to a full pipe
  // while pclose waits for it.
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(GameWindow, AClickOnTheDemoButtonShowsOnTheScreenshot) {
  // The process number keeps simultaneous test runs apart, and clearing the directory removes a
  // store or pictures left under the same number.
  const fs::path dir = fs::path(FORJARIA_TEST_OUTPUT) / "window" / ("app." + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const Result r = runGame(dir,
                           "frames 2\n"
                           "screenshot " +
                               (dir / "before.png").string() +
                               "\n"
                               "click ClickButton\n"
                               "frames 2\n"
                               "screenshot " +
                               (dir / "after.png").string() +
                               "\n"
                               "text ClickCount\n"
                               "quit\n");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("Clicks: 1"), std::string::npos) << r.out;

  Picture before(dir / "before.png"), after(dir / "after.png");
  ASSERT_TRUE(before.Ok() && after.Ok());
  EXPECT_EQ(after.Width(), 540);
  EXPECT_EQ(after.Height(), 960);
  EXPECT_GT(after.DistinctColours(), 50u) << "a blank or nearly blank picture";
  // Counts the pixels whose colour moved by more than 40, leaving slight shade differences out.
  // More than 20 but fewer than 51,840, a tenth of the 540 by 960 picture, must change.
  int changed = 0;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) changed += ColourDistance(before.At(x, y), after.At(x, y)) > 40;
  EXPECT_GT(changed, 20) << "the new count is drawn";
  EXPECT_LT(changed, 540 * 960 / 10) << "only the count changes";
}

TEST(GameWindow, AFontThatIsMissingOrNoFontFallsBackToTheDefaultWithAWarning) {
  const fs::path dir = fs::path(FORJARIA_TEST_OUTPUT) / "window" / ("font." + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "notafont.ttf") << "this is not a font\n";
  // One file exists but holds no font, the other is never created. Both runs must end with exit
  // code 0, a warning that names the path, and drawn text.
  for (const fs::path& font : {dir / "notafont.ttf", dir / "missing.ttf"}) {
    const fs::path shot = dir / (font.stem().string() + ".png");
    const Result r = runGame(dir, "frames 2\nscreenshot " + shot.string() + "\nquit\n", "--font " + font.string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find(font.string()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("using the default font"), std::string::npos) << r.out;
    Picture picture(shot);
    ASSERT_TRUE(picture.Ok());
    // Anti-aliased text gives many shades; a screen without text gives a handful.
    EXPECT_GT(picture.DistinctColours(), 50u) << font << ": the texts are drawn";
  }
}

}  // namespace
}  // namespace forjaria_test
