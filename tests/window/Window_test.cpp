// The window itself, under a real X server (Xvfb): what it draws, and how it turns SDL's
// events into the world's.

#include <gtest/gtest.h>

#include <functional>

#include "TestScreen.h"
#include "WindowTestKit.h"
#include "backends/sdl/App.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace forjaria_test {
namespace {

using engine::sdl::App;
using engine::sdl::SdlLibraries;
using engine::sdl::WindowOptions;

// Gives each test a world of its own with the test screen loaded, a LifeLog in it, and a real
// window open on it. Tests change the world or queue events, then run frames to see the effect.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here also skips the test's body, so the tests can count on an open
    // window.
    ASSERT_TRUE(libs.Ok()) << libs.Error();
    LoadTestScreen(world);
    world.CreateObject("Life").AddComponent<LifeLog>(record);
    std::string error;
    ASSERT_TRUE(app.Open(error)) << error;
  }

  // Runs real frames (events, step, draw) until done() or two seconds have passed.
  template <class F>
  bool FramesUntil(F done) {
    const Uint64 end = SDL_GetTicks64() + 2000;
    while (SDL_GetTicks64() < end) {
      // Checked before each frame, so a condition that holds already costs no frame.
      if (done()) return true;
      if (!app.PlayFrame()) break;
      SDL_Delay(5);
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.PlayFrame();
  }
  std::string Text(const char* name) { return world.Find(name)->GetComponent<engine::TextBase>()->text; }
  std::filesystem::path Shot(const std::string& name) {
    const auto file = OutputDir() / name;
    std::string error;
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(app.Screenshot(file, error)) << error;
    return file;
  }

  static WindowOptions Options() {
    WindowOptions o;
    o.maxFps = 0;  // tests need no pacing
    o.fitDisplay = false;
    return o;
  }

  // Members go in reverse order: app is destroyed before libs and the world it plays. LifeLog
  // holds its own share of record, so hooks that run while the world is destroyed still have
  // somewhere to write.
  engine::World world;
  SdlLibraries libs{Options(), false};
  App app{world, Options()};
  std::shared_ptr<LifeRecord> record = std::make_shared<LifeRecord>();
};

struct PixelCase {
  const char* what;
  int x, y;
  SDL_Color colour;
};

TEST_F(WindowTest, TheScreenshotShowsEachKindOfDrawingWhereItBelongs) {
  Frames(2);
  Picture shot(Shot("test-screen.png"));
  ASSERT_TRUE(shot.Ok());
  ASSERT_EQ(shot.Width(), 540);
  ASSERT_EQ(shot.Height(), 960);
  const SDL_Color bg = Rgb(kBackground[0], kBackground[1], kBackground[2]);
  // Several points lie on the two sides of an edge. The bar runs from x 40 to 240 and is half
  // full, so 60 is red and 220 is not. The ball is 57.6 pixels across: the point 27 right and 27
  // up is 38 from its centre, outside the circle but inside its square.
  const PixelCase cases[] = {
      {"background", 10, 180, bg},
      {"bar, filled half", 60, 220, Rgb(0.9f, 0.1f, 0.1f)},
      {"bar, empty half", 220, 220, bg},
      {"dial, top right quarter", 390, 190, Rgb(0.1f, 0.8f, 0.2f)},
      {"dial, top left", 330, 190, bg},
      {"dial, bottom right", 390, 250, bg},
      {"rounded box", 140, 340, Rgb(0.95f, 0.85f, 0.2f)},
      {"rounded box's cut corner", 42, 302, bg},
      {"mirrored picture, left", 310, 352, Rgb(0, 0, 1)},
      {"mirrored picture, right", 420, 352, Rgb(1, 0, 0)},
      {"turned bar, upright now", 140, 400, Rgb(1, 1, 1)},
      {"turned bar, not lying", 70, 470, bg},
      {"round sprite", 486, 300, Rgb(1, 0.55f, 0.1f)},
      {"round sprite's corner", 486 + 27, 300 - 27, bg},
      {"button", 130, 572, Rgb(0.85f, 0.45f, 0.15f)},
      {"list row", 50, 800, Rgb(0.35f, 0.45f, 0.6f)},
  };
  for (const PixelCase& c : cases) {
    const SDL_Color got = shot.At(c.x, c.y);
    EXPECT_LE(ColourDistance(got, c.colour), 6)
        << c.what << " at (" << c.x << "," << c.y << "): got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
  // Text shows: white glyphs in the title, the button's caption, the list's rows.
  EXPECT_GT(shot.CountNear({20, 30, 500, 110}, {255, 255, 255, 255}, 30), 800);
  EXPECT_GT(shot.CountNear({120, 560, 300, 90}, {255, 255, 255, 255}, 30), 300);
  // The tag's FFD040 is 255, 208, 64, which as fractions is 1, 0.816 and 0.251.
  EXPECT_GT(shot.CountNear({40, 725, 460, 50}, Rgb(1, 0.816f, 0.251f), 20), 200) << "the rich label's colour tag";
  EXPECT_GT(shot.DistinctColours(), 100u);
}

struct SizeCase {
  const char* name;
  int width, height;  // the window
  SDL_Rect content;   // where the 540 x 960 screen lands in it
};

// GoogleTest finds this by its name and prints the case with it; without it a failure would show
// the struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class WindowSizes : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WindowSizes, TheScreenFitsTheWindowAndClicksLandWhereTheyShow) {
  const SizeCase& c = GetParam();
  // The X server resizes the window in its own time, so the test plays frames until the new size
  // is reported.
  SDL_SetWindowSize(OpenWindow(), c.width, c.height);
  ASSERT_TRUE(FramesUntil([&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(OpenWindow(), &w, &h);
    return w == c.width && h == c.height;
  }));
  Frames(2);
  const float scale = static_cast<float>(c.content.w) / 540;
  // Turns a position on the 540 x 960 screen into a window pixel. At three quarters (270, 605)
  // becomes 202.5 and 453.75, cut to (202, 453).
  auto at = [&](float x, float y) {
    return SDL_Point{c.content.x + static_cast<int>(x * scale), c.content.y + static_cast<int>(y * scale)};
  };
  const SDL_Point button = at(270, 605);
  PushMouseButton(true, button.x, button.y);
  Frames(1);
  EXPECT_EQ(Text("CountLabel"), "Cliques: 0") << "a button acts on release";
  // The release is two pixels off the press and still counts, as it is inside the same button.
  PushMouseButton(false, button.x + 2, button.y + 2);
  Frames(1);
  EXPECT_EQ(Text("CountLabel"), "Cliques: 1");
  const SDL_Point bar = at(100, 605);  // beside the button: nothing takes the press
  PushMouseButton(true, bar.x, bar.y);
  PushMouseButton(false, bar.x, bar.y);
  Frames(1);
  EXPECT_EQ(Text("CountLabel"), "Cliques: 1");

  Picture shot(Shot(std::string("window-") + c.name + ".png"));
  ASSERT_EQ(shot.Width(), c.width);
  ASSERT_EQ(shot.Height(), c.height);
  if (c.content.x > 0) {
    EXPECT_EQ(ColourDistance(shot.At(c.content.x / 2, c.height / 2), {0, 0, 0, 255}), 0) << "left bar";
    EXPECT_EQ(ColourDistance(shot.At(c.width - c.content.x / 2, c.height / 2), {0, 0, 0, 255}), 0) << "right bar";
  }
  if (c.content.y > 0) {
    EXPECT_EQ(ColourDistance(shot.At(c.width / 2, c.content.y / 2), {0, 0, 0, 255}), 0) << "top bar";
  }
  // Only 10 and 12 pixels in from the button's corner, yet inside its rounding: 10 from the centre
  // of the corner circle, whose radius is 18.
  const SDL_Point corner = at(130, 572);
  EXPECT_LE(ColourDistance(shot.At(corner.x, corner.y), Rgb(0.85f, 0.45f, 0.15f)), 6) << "the button";
  const SDL_Point count = at(40, 670);
  const SDL_Rect countBox{count.x, count.y, static_cast<int>(460 * scale), static_cast<int>(50 * scale)};
  // The least number of white pixels goes with the area, so by scale squared: 400 at double size,
  // 25 at half.
  EXPECT_GT(shot.CountNear(countBox, {255, 255, 255, 255}, 30), static_cast<int>(100 * scale * scale));

  // The rounded box (40, 300, 200, 80; corners of 24) is one piece of yellow on screen:
  // no seam where its parts meet, whatever the scale.
  const SDL_Color yellow = Rgb(0.95f, 0.85f, 0.2f);
  int seams = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      // The half takes the pixel's centre: at double size with no bars, x 101 is 101.5 / 2 = 50.75
      // on the screen.
      const float lx = (static_cast<float>(x - c.content.x) + 0.5f) / scale;
      const float ly = (static_cast<float>(y - c.content.y) + 0.5f) / scale;
      // The two strips form a cross that misses the four rounded corners. Between the corners lie
      // rows 324 to 356 and columns 64 to 216; each limit is drawn in by 2, so blended edge pixels
      // are not taken for seams.
      const bool across = lx > 42 && lx < 238 && ly > 326 && ly < 354;
      const bool down = lx > 66 && lx < 214 && ly > 302 && ly < 378;
      if ((across || down) && ColourDistance(shot.At(x, y), yellow) > 12) ++seams;
    }
  EXPECT_EQ(seams, 0) << "pixels of another colour inside the rounded box";
}

// The screen keeps its shape and is centred: a window 1080 wide and 960 high leaves (1080 - 540) /
// 2 = 270 at each side. "uneven" is a scale of 0.7, where the corner radius of 24 becomes 16.8 and
// parts need not meet on whole pixels. Names go into test names, so keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, WindowSizes,
                         ::testing::Values(SizeCase{"wide", 1080, 960, {270, 0, 540, 960}},
                                           SizeCase{"tall", 540, 1160, {0, 100, 540, 960}},
                                           SizeCase{"double", 1080, 1920, {0, 0, 1080, 1920}},
                                           SizeCase{"half", 270, 480, {0, 0, 270, 480}},
                                           SizeCase{"three_quarters", 405, 720, {0, 0, 405, 720}},
                                           SizeCase{"uneven", 378, 672, {0, 0, 378, 672}}),
                         [](const ::testing::TestParamInfo<SizeCase>& p) { return std::string(p.param.name); });

TEST_F(WindowTest, TheWheelAndADragScrollTheList) {
  auto* list = world.Find("List")->GetComponent<engine::VerticalList>();
  Frames(1);
  PushWheel(200, 850, -1);
  Frames(1);
  EXPECT_GT(list->scroll, 0);
  // Five notches up are more than the one scrolled down, so the list has to stop at its top
  // instead of going below 0.
  PushWheel(200, 850, 5);
  Frames(2);
  EXPECT_EQ(list->scroll, 0);
  // The X server's own pointer sits where the drag starts, so that none of its moves
  // gets in between the ones sent here.
  SDL_WarpMouseInWindow(OpenWindow(), 200, 900);
  Frames(3);
  PushMouseButton(true, 200, 900);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.windowID = SDL_GetWindowID(OpenWindow());
  move.motion.state = SDL_BUTTON_LMASK;
  move.motion.x = 200;
  move.motion.y = 840;
  SDL_PushEvent(&move);
  PushMouseButton(false, 200, 840);
  Frames(1);
  // The pointer went from y 900 to 840, and the list follows it pixel for pixel: 60. Press, move
  // and release are all handled in the one frame.
  EXPECT_FLOAT_EQ(list->scroll, 60);
}

TEST_F(WindowTest, KeysReachComponents) {
  // The loss further down counts only as a change, so the app must first hold that it has the
  // focus.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frames(1);
  PushKey(SDL_SCANCODE_ESCAPE, true);
  PushKey(SDL_SCANCODE_W, true);
  PushKey(SDL_SCANCODE_ESCAPE, false);
  Frames(1);
  EXPECT_TRUE(world.Keys().IsDown(engine::Key::W));
  const auto esc = std::to_string(static_cast<int>(engine::Key::Escape));
  EXPECT_EQ(record->Count("down " + esc), 1);
  EXPECT_EQ(record->Count("up " + esc), 1);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frames(1);
  EXPECT_FALSE(world.Keys().IsDown(engine::Key::W)) << "keys held while focus goes are let go";
}

TEST_F(WindowTest, MinimisingSavesAndPlaysOnUndrawnUntilRestored) {
  Frames(2);
  SDL_MinimizeWindow(OpenWindow());
  const bool realEvents = FramesUntil([&] { return app.Hidden(); });
  // With no window manager (bare Xvfb) nobody answers a minimise: send what one would.
  if (!realEvents) {
    std::cout << "[ note ] no window manager: the minimise and restore events are injected\n";
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
  }
  ASSERT_TRUE(app.Hidden());
  // Both hooks have run by now: pause gives components their moment to save, resume follows it,
  // and the world is left unpaused.
  EXPECT_EQ(record->Count("pause"), 1) << "minimising is a save moment";
  EXPECT_EQ(record->Count("resume"), 1);
  EXPECT_FALSE(world.Paused());
  const int updates = record->updates;
  const uint64_t renders = app.GetPainter().Renders();
  for (int i = 0; i < 3; ++i) {
    // The text changes every frame so that there is something to draw; an unchanged frame would
    // not be drawn even in a visible window.
    world.Find("CountLabel")->GetComponent<engine::TextBase>()->text = "hidden " + std::to_string(i);
    Frames(1);
  }
  EXPECT_EQ(record->updates, updates + 3) << "the game goes on while minimised";
  EXPECT_EQ(app.GetPainter().Renders(), renders) << "nothing is drawn while minimised";
  // The restore goes the same way as the minimise did: asked of the window manager if one
  // answered, injected if not.
  if (realEvents)
    SDL_RestoreWindow(OpenWindow());
  else
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  ASSERT_TRUE(FramesUntil([&] { return !app.Hidden(); }));
  Frames(1);
  EXPECT_GT(app.GetPainter().Renders(), renders);
  EXPECT_EQ(record->Count("pause"), 1);
  EXPECT_EQ(record->Count("resume"), 1);
}

TEST_F(WindowTest, WithoutAGpuTheSoftwareRendererIsTakenWithoutMakingAnOpenGlOneFirst) {
  std::error_code ec;
  // GPUs appear on Linux as render nodes named renderD and a number. A missing folder only sets ec
  // and gives an empty loop, so it counts as no GPU.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) GTEST_SKIP() << "this machine has a GPU";
  if (std::getenv("SDL_RENDER_DRIVER")) GTEST_SKIP() << "SDL_RENDER_DRIVER chooses the renderer";
  EXPECT_EQ(app.GetWindow().RendererName(), "software");
  // SDL remakes the window for OpenGL when it makes an OpenGL renderer, even one it drops.
  EXPECT_EQ(SDL_GetWindowFlags(app.GetWindow().Get()) & SDL_WINDOW_OPENGL, 0u);
}

TEST_F(WindowTest, FocusChangesAreFocusEventsOnceEach) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // whatever the window manager gave it
  Frames(1);
  record->hooks.clear();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frames(1);
  EXPECT_EQ(record->hooks, (std::vector<std::string>{"focus-lost", "focus-gained"}));
  EXPECT_FALSE(world.Paused()) << "losing focus is not a pause";
}

TEST_F(WindowTest, ClosingTheWindowRunsTheClosingHooksOnce) {
  Frames(2);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PushQuit();  // SDL sends both when the last window closes
  EXPECT_FALSE(app.PlayFrame());
  EXPECT_FALSE(app.PlayFrame());
  EXPECT_TRUE(world.Closed());
  EXPECT_EQ(record->Count("close"), 1);
  // The LifeLog is gone by now; its record is still here because the test shares it.
  EXPECT_EQ(record->Count("destroy"), 1);
}

TEST_F(WindowTest, KeepingTheScreenOnStopsTheScreenSaver) {
  Frames(1);
  // SDL turns the screen saver off by default, so this shows that the app has turned it on again.
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  world.SetKeepScreenOn(true);
  Frames(1);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  world.SetKeepScreenOn(false);
  Frames(1);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowTest, AScriptIsNotDisturbedByFocusOrTheMouseButCanBeClosed) {
  app.ScriptFrame(1.0 / 60);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushMouseButton(true, 270, 605);
  PushMouseButton(false, 270, 605);
  app.ScriptFrame(1.0 / 60);
  EXPECT_EQ(record->Count("focus-lost"), 0);
  EXPECT_EQ(Text("CountLabel"), "Cliques: 0");
  PushQuit();
  app.ScriptFrame(1.0 / 60);
  EXPECT_TRUE(world.Closed());
  EXPECT_EQ(record->Count("close"), 1);
}

TEST_F(WindowTest, UnchangedTextIsNotDrawnAgain) {
  Frames(3);
  auto& texts = app.GetPainter().Texts();
  const auto before = texts.Renders();
  Frames(5);
  EXPECT_EQ(texts.Renders(), before);
  world.Find("CountLabel")->GetComponent<engine::TextBase>()->text = "Cliques: 9";
  Frames(5);
  // One more and not five: the new text is drawn once and then reused, and the other labels are
  // not touched.
  EXPECT_EQ(texts.Renders(), before + 1);
}

struct ChangeCase {
  const char* name;
  std::function<void(engine::World&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class Redraws : public WindowTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(Redraws, AnUnchangedFrameIsNotDrawnAgainAndAChangedOneIs) {
  Frames(3);
  const auto renders = app.GetPainter().Renders();
  Frames(3);
  EXPECT_EQ(app.GetPainter().Renders(), renders) << "nothing changed";
  GetParam().change(world);
  Frames(1);
  EXPECT_EQ(app.GetPainter().Renders(), renders + 1) << GetParam().name;
}

template <class T>
T& In(engine::World& w, const char* name) {
  return *w.Find(name)->GetComponent<T>();
}

// While frame after frame changes, the frame's inputs are not read and the draw list alone
// says what to draw; what was read before then must not pass for the picture shown after.
TEST_F(WindowTest, WhileEveryFrameChangesTheDrawListAloneFindsWhatToDraw) {
  // A panel over the whole screen: with no world layer showing, still frames are found
  // from the inputs alone.
  engine::SceneObject& panel = world.Find("Canvas")->CreateChild("Cover");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = {0.5f, 0.2f, 0.6f, 1};
  auto& label = panel.CreateChild("Note").AddComponent<engine::Text>();
  label.Object().AddComponent<engine::UiRect>().SetBox(0, 400, 540, 100);
  label.text = "Cliques: 0";
  Frames(3);
  const auto skipped = app.GetPainter().Skipped();
  Frames(1);
  // Makes sure that still frames are being skipped at all, without which the counts below would
  // prove little.
  ASSERT_GT(app.GetPainter().Skipped(), skipped);
  const auto renders = app.GetPainter().Renders();
  for (const char* text : {"Cliques: 1", "Cliques: 2", "Cliques: 3", "Cliques: 4"}) {
    label.text = text;
    Frames(1);
  }
  EXPECT_EQ(app.GetPainter().Renders(), renders + 4) << "each change drawn";
  Frames(1);
  EXPECT_EQ(app.GetPainter().Renders(), renders + 4) << "the first still frame is not drawn";
  // The window shows "Cliques: 4" at this point, so a return to 2 must be drawn even though that
  // text has been shown before.
  label.text = "Cliques: 2";  // as when its inputs were last read
  Frames(1);
  EXPECT_EQ(app.GetPainter().Renders(), renders + 5) << "back to an earlier text is a change from the picture";
  Frames(4);
  EXPECT_EQ(app.GetPainter().Renders(), renders + 5) << "still again";
}

// Each case sets something to a value that build did not give it, such as a fill of 0.6 in place
// of 0.5; a case that changed nothing would fail, as exactly one more render is expected.
INSTANTIATE_TEST_SUITE_P(
    Table, Redraws,
    ::testing::Values(
        ChangeCase{"Text", [](engine::World& w) { In<engine::TextBase>(w, "CountLabel").text = "Cliques: 5"; }},
        ChangeCase{"TextColour", [](engine::World& w) { In<engine::TextBase>(w, "CountLabel").color.g = 0.5f; }},
        ChangeCase{"FillAmount", [](engine::World& w) { In<engine::Image>(w, "Bar").fillAmount = 0.6f; }},
        ChangeCase{"ImageColour", [](engine::World& w) { In<engine::Image>(w, "Rounded").color.a = 0.5f; }},
        ChangeCase{"Mirroring", [](engine::World& w) { In<engine::Image>(w, "Picture").flipX = false; }},
        ChangeCase{"Box",
                   [](engine::World& w) {
                     auto& r = In<engine::UiRect>(w, "Bar");
                     r.SetOffsetMin(r.OffsetMin() + engine::Vec2{1, 0});
                   }},
        ChangeCase{"Rotation", [](engine::World& w) { w.Find("Turned")->localRotation = 45; }},
        ChangeCase{"Hidden", [](engine::World& w) { w.Find("Dial")->SetShown(false); }},
        ChangeCase{"Scroll", [](engine::World& w) { In<engine::VerticalList>(w, "List").ScrollBy(10); }},
        ChangeCase{"SpriteMoved", [](engine::World& w) { w.Find("Ball")->localPosition.x -= 0.1f; }},
        ChangeCase{"SpriteColour", [](engine::World& w) { In<engine::Sprite>(w, "Ball").color.r = 0.2f; }},
        ChangeCase{"CameraMoved", [](engine::World& w) { w.Find("Main Camera")->localPosition.y += 0.5f; }},
        ChangeCase{"CameraBackground", [](engine::World& w) { In<engine::Camera>(w, "Main Camera").background.b = 1; }},
        ChangeCase{"WindowResized", [](engine::World&) { SDL_SetWindowSize(OpenWindow(), 600, 960); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

class PartRedraws : public WindowTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PartRedraws, LookExactlyLikeAWholeRedraw) {
  Frames(3);
  const auto full = app.GetPainter().FullRenders();
  GetParam().change(world);
  Frames(1);
  // If the painter had redrawn the whole frame, the comparison would be between two whole pictures
  // and show nothing.
  ASSERT_EQ(app.GetPainter().FullRenders(), full) << "expected a frame drawn in part";
  // The software renderer keeps what it drew: read the window as the part redraw left it.
  const auto partFile = OutputDir() / (std::string("part-") + GetParam().name + ".png");
  std::string error;
  // Saved straight from the renderer, and before Shot, so the app's own screenshot cannot draw
  // over it first.
  ASSERT_TRUE(engine::sdl::SaveScreenshot(app.GetWindow().Renderer(), partFile, error)) << error;
  Picture part(partFile);
  Picture whole(Shot(std::string("whole-") + GetParam().name + ".png"));
  ASSERT_EQ(part.Width(), whole.Width());
  int differ = 0;
  // No tolerance here: a pixel that differs at all is counted.
  for (int y = 0; y < whole.Height(); ++y)
    for (int x = 0; x < whole.Width(); ++x) differ += ColourDistance(part.At(x, y), whole.At(x, y)) > 0;
  EXPECT_EQ(differ, 0);
}

// The first case touches four separate places in one frame. The second uncovers what lay under a
// part. The third scrolls by 37, not a multiple of the 66 from row to row, so rows are cut off at
// other points than before.
INSTANTIATE_TEST_SUITE_P(
    Table, PartRedraws,
    ::testing::Values(ChangeCase{"SeveralChanges",
                                 [](engine::World& w) {
                                   In<engine::TextBase>(w, "CountLabel").text = "Cliques: 12345";
                                   In<engine::Image>(w, "Bar").fillAmount = 0.8f;
                                   In<engine::Image>(w, "Dial").fillAmount = 0.6f;
                                   w.Find("Turned")->localRotation = 30;
                                 }},
                      ChangeCase{"OneGone", [](engine::World& w) { w.Find("Rounded")->SetShown(false); }},
                      ChangeCase{"ListScrolled",
                                 [](engine::World& w) { In<engine::VerticalList>(w, "List").ScrollBy(37); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

TEST_F(WindowTest, APanelOverTheWholeScreenHidesWhatIsBelowIt) {
  // The panel is added as the canvas's last child, after the parts it has to cover.
  engine::SceneObject& panel = world.Find("Canvas")->CreateChild("Cover");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = {0.5f, 0.2f, 0.6f, 1};
  auto& note = panel.CreateChild("Note").AddComponent<engine::Text>();
  note.Object().AddComponent<engine::UiRect>().SetBox(0, 400, 540, 100);
  note.text = "Por cima de tudo";
  Frames(2);
  Picture shot(Shot("covered.png"));
  // The ball, the button and bare background, in that order; the note's box lies elsewhere,
  // between y 400 and 500.
  for (SDL_Point p : {SDL_Point{486, 300}, SDL_Point{270, 605}, SDL_Point{10, 10}})
    EXPECT_LE(ColourDistance(shot.At(p.x, p.y), Rgb(0.5f, 0.2f, 0.6f)), 2) << p.x << "," << p.y;
  EXPECT_GT(shot.CountNear({0, 400, 540, 100}, {255, 255, 255, 255}, 30), 300) << "what is on the panel shows";
}

}  // namespace
}  // namespace forjaria_test
