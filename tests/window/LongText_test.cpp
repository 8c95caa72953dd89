// A text of thousands of lines (the Bag's columns): drawn in bands of lines, only those on
// screen, and looking exactly as the same lines do in a short label.

#include <gtest/gtest.h>

#include <string>

#include "TestScreen.h"
#include "WindowTestKit.h"
#include "backends/sdl/App.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace forjaria_test {
namespace {

using engine::sdl::App;
using engine::sdl::SdlLibraries;
using engine::sdl::WindowOptions;

constexpr int kLines = 10000;

// Lines [first, last), each one different, with letters that hang below the line.
std::string linesOf(int first, int last) {
  std::string s;
  for (int k = first; k < last; ++k) {
    if (k > first) s += '\n';
    s += "Lvl: " + std::to_string(k) + " - Steel Shield gjpqy +" + std::to_string(k % 97);
  }
  return s;
}

WindowOptions options() {
  WindowOptions o;
  o.maxFps = 0;
  o.fitDisplay = false;
  return o;
}

class LongText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(libs.Ok()) << libs.Error();
    LoadTestScreen(world);
    engine::SceneObject& canvas = world.CreateObject("LongCanvas");
    canvas.AddComponent<engine::UiRect>().Fill();
    engine::SceneObject& back = canvas.CreateChild("Back");
    back.AddComponent<engine::UiRect>().Fill();
    back.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.15f, 1};
    column = &canvas.CreateChild("Column");
    box = &column->AddComponent<engine::UiRect>();
    label = &column->AddComponent<engine::Text>();
    label->fontSize = 18;
    label->hAlign = engine::HAlign::Left;
    label->vAlign = engine::VAlign::Top;
    label->wrap = false;
    std::string error;
    ASSERT_TRUE(app.Open(error)) << error;
  }

  // Shows lines [first, last) with line first's top at y.
  void Show(const std::string& text, int first, int count, float y) {
    label->text = text;
    const float top = y - static_cast<float>(first) * label->lineHeight;
    box->SetBox(10, top, 520, static_cast<float>(count) * label->lineHeight);
    for (int i = 0; i < 3; ++i) app.PlayFrame();
  }
  Picture Shot(const std::string& name) {
    const auto file = OutputDir() / name;
    std::string error;
    EXPECT_TRUE(app.Screenshot(file, error)) << error;
    return Picture(file);
  }
  // The rows of a and b that differ (none: the same picture).
  static int DifferingRows(const Picture& a, const Picture& b) {
    int rows = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        if (ColourDistance(a.At(x, y), b.At(x, y)) == 0) continue;
        ++rows;
        break;
      }
    return rows;
  }

  engine::World world;
  SdlLibraries libs{options(), false};
  App app{world, options()};
  engine::SceneObject* column = nullptr;
  engine::UiRect* box = nullptr;
  engine::TextBase* label = nullptr;
};

struct Place {
  const char* what;
  int firstShown;    // the line at the top of the screen
  float lineHeight;  // 12: each line's letters hang into the next one's rows
};

TEST_F(LongText, EachPartOfALongTextLooksAsTheSameLinesDoInAShortLabel) {
  const Place places[] = {
      {"the top", 0, 22},
      {"the middle, across a band's edge", 4990, 22},
      {"the end", kLines - 40, 22},
      {"the top, lines overlapping", 0, 12},
      {"the middle, lines overlapping", 5003, 12},
  };
  const std::string whole = linesOf(0, kLines);
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    label->lineHeight = p.lineHeight;
    const uint64_t before = app.GetPainter().Texts().Renders();
    Show(whole, p.firstShown, kLines, 0);
    // The screen holds 960 rows: at most two bands of about 1,024 rows are made.
    EXPECT_LE(app.GetPainter().Texts().Renders() - before, 2u);
    const Picture part = Shot("long-text.png");
    // The few lines above and below the screen, as one short label of a single picture.
    const int from = std::max(0, p.firstShown - 3);
    const int count = std::min(kLines, p.firstShown + 90) - from;
    Show(linesOf(from, from + count), p.firstShown - from, count, 0);
    const Picture alone = Shot("long-text-alone.png");
    ASSERT_TRUE(part.Ok() && alone.Ok());
    ASSERT_EQ(part.Height(), alone.Height());
    EXPECT_EQ(DifferingRows(part, alone), 0);
    // And it is text, not an empty screen.
    EXPECT_GT(alone.DistinctColours(), 20u);
  }
}

TEST_F(LongText, AnUnchangedLongTextDrawsNoBandAgainAndScrollingDrawsOnlyTheNewOnes) {
  label->lineHeight = 20;
  Show(linesOf(0, kLines), 0, kLines, 0);
  auto& texts = app.GetPainter().Texts();
  const uint64_t shown = texts.Renders();
  for (int i = 0; i < 5; ++i) app.PlayFrame();
  EXPECT_EQ(texts.Renders(), shown);
  // A scroll by less than a band brings in at most one more band.
  Show(label->text, 40, kLines, 0);
  EXPECT_LE(texts.Renders(), shown + 1);
  // Back where it was: those bands are still there.
  const uint64_t scrolled = texts.Renders();
  Show(label->text, 0, kLines, 0);
  EXPECT_EQ(texts.Renders(), scrolled);
}

}  // namespace
}  // namespace forjaria_test
