// The driver's commands against a world in this process: what they do, and how each
// kind of bad line is reported.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "app/DemoScene.h"
#include "backends/headless/Driver.h"
#include "backends/headless/PrefsJson.h"
#include "backends/headless/TreeJson.h"
#include "engine/platform/Language.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace {

// The screen the demo scene is laid out on.
constexpr engine::Rect kDemoScreen{0, 0, 540, 960};

// One world with a driver on it and both output streams captured. The order of the members
// matters: the driver is built from the world, the host and the streams, so it has to be declared
// after them. A null scene name leaves the Demo scene registered but not loaded, which OddRun uses
// to put its own scene in.
struct Session {
  engine::World world;
  engine::HeadlessHost host{world, kDemoScreen};
  std::ostringstream out, err;
  engine::Driver driver{world, host, out, err};
  explicit Session(const char* scene = "Demo") {
    RegisterDemoScene(world);
    if (scene) world.LoadSceneNow(scene);
  }
  // Runs lines as a script named t.drv; returns the exit code.
  int Script(const std::string& lines) {
    // Line numbers start at 1 again with each call, but out and err are not cleared, so a second
    // script in the same session adds to what the first one wrote.
    std::istringstream in(lines);
    return driver.RunScript(in, "t.drv");
  }
};

// The bad line is put third, after a comment and an empty line, so the expected "t.drv:3" also
// proves that skipped lines are counted. The echo after it must leave no output, which shows that
// a script ends at its first failing line.
TEST(Driver, BadLinesAreReportedWithTheirLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The error column is searched for inside the message, so an entry may hold just the part that
  // matters. The names and texts are those of the Demo scene, which has to keep them for these
  // cases to hold.
  const Case cases[] = {
      {"jump", "jump: unknown command"},
      {"frames", "frames: needs N"},
      {"frames -3", "N: not a whole number: \"-3\""},
      {"frames 2 0", "DT: must be more than 0"},
      {"frames 1 0.1 3", "unexpected \"3\""},
      {"advance soon", "SECONDS: not a number"},
      {"advance nan", "SECONDS: not a number"},
      {"advance -1", "SECONDS: must not be negative"},
      {"advance 1e9", "too many frames"},
      {"advance 1 0", "FPS: must be more than 0"},
      {"click", "click: needs a PATH"},
      {"click Nope", "no shown object named \"Nope\""},
      {"click Demo/Nope", "no object at \"Demo/Nope\""},
      {"click Title", "nothing at \"Title\" takes the pointer"},
      {"click Demo/DemoToggle/Check", "\"Demo/DemoToggle/Check\" is not shown"},
      {"release ClickButton", "nothing is pressed"},
      {"text Logo", "no text at or below \"Logo\""},
      {"scene Nowhere", "unknown scene \"Nowhere\" (scenes: Demo)"},
      {"utc tomorrow", "not a UTC time"},
      {"seed -1", "N: not a whole number"},
      {"lang", "needs a language CODE"},
      {"resume", "not paused"},
      {"focus", "focus not lost"},
      {"key F1", "unknown key \"F1\""},
      {"scroll Title 10", "no list at or above \"Title\""},
      {"scroll DemoList", "needs a PATH and PIXELS"},
      {"expect-text ClickCount Clicks: 9", "expected \"Clicks: 9\", got \"Clicks: 0\""},
      {"expect-pref nothing 1", "no key \"nothing\" in the store"},
      {"expect-absent ClickButton", "\"ClickButton\" is shown"},
      {"log-contains a line nobody wrote", "no log line contains"},
      {"prefs-import /nonexistent/save.json", "cannot read \"/nonexistent/save.json\""},
      {"wait-until Nope 0.1", "\"Nope\" not shown after 0.1 s"},
      {"expect-text \"ClickCount Clicks: 0", "a quote is not closed"},
      {"prefs now", "unexpected \"now\""},
      {"screenshot shot.png", "screenshot needs the window (run without --headless)"},
  };
  for (const Case& c : cases) {
    // A new session per case, so that nothing a command changed can affect the next one.
    Session r;
    EXPECT_EQ(r.Script(std::string("# a comment\n\n") + c.line + "\necho not reached\n"), 1) << c.line;
    const std::string err = r.err.str();
    // The command is the text up to the first space. For a line without one, such as "jump", find
    // gives npos and substr returns the whole line.
    const std::string command = std::string(c.line).substr(0, std::string(c.line).find(' '));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with script, line and command.
    EXPECT_EQ(err.rfind("t.drv:3: " + command + ": ", 0), 0u) << err;
    EXPECT_NE(err.find(c.error), std::string::npos) << c.line << " gave " << err;
    EXPECT_EQ(r.out.str(), "") << c.line;
  }
}

// Whether a line is accepted does not matter here; RunLine has to report trouble by its result or
// the error stream, never by an exception. Each pair gets its own session, so a pause or quit from
// one command cannot keep the next from being exercised.
TEST(Driver, OddArgumentsAreRefusedOrRunButNeverThrow) {
  const char* commands[] = {"press",        "release",       "click",  "scroll",       "key",        "key-down",
                            "key-up",       "advance",       "frames", "wait-until",   "pause",      "resume",
                            "blur",         "focus",         "scene",  "tree",         "text",       "prefs",
                            "prefs-import", "utc",           "seed",   "lang",         "screenshot", "expect-text",
                            "expect-pref",  "expect-absent", "echo",   "log-contains", "quit"};
  // Includes an unclosed quote, a quote followed directly by more text, paths with empty parts, a
  // number beyond the range of a double (1e400) and a word of 5000 letters.
  const std::string odd[] = {"",
                             "\"",
                             "\"\"",
                             "\\",
                             "/",
                             "//",
                             "Demo/",
                             "1e400",
                             "-0",
                             "0x10",
                             "\"a\"b",
                             "\xc3\xa7\xc3\xa3o \xe2\x9c\x93",
                             std::string(5000, 'x'),
                             "Demo/ClickButton 1",
                             "0 0 0"};
  for (const char* command : commands)
    for (const std::string& arg : odd) {
      Session r;
      EXPECT_NO_THROW(r.driver.RunLine(std::string(command) + " " + arg, 1, "t.drv")) << command << " " << arg;
    }
  // The lang command changes a setting of the process, not of the session, so it would otherwise
  // carry over into later tests.
  engine::SetSystemLanguageOverride("");
}

// The refused advance must not move the clock at all, hence the count of 0. After resume the same
// session runs on: one second at the default rate of 60 frames per second gives 60 frames.
TEST(Driver, NoFramesRunWhilePaused) {
  Session r;
  EXPECT_EQ(r.Script("pause\nadvance 1\n"), 1);
  EXPECT_NE(r.err.str().find("t.drv:2: advance: the game is paused"), std::string::npos);
  EXPECT_EQ(r.world.GetClocks().FrameCount(), 0u);
  EXPECT_EQ(r.Script("resume\nadvance 1\n"), 0);
  EXPECT_EQ(r.world.GetClocks().FrameCount(), 60u);
}

// Worked out: 30 frames at the default 1/60 s make 0.5 s, 1.5 s at 20 frames per second make 30
// frames, and 2 frames of 0.25 s make 0.5 s. That is 62 frames and 2.5 s. The UTC clock moves with
// them from 23:59:58 to half a second past midnight, over the end of the month, and is printed in
// whole seconds.
TEST(Driver, FramesAndAdvanceMoveTheClocks) {
  Session r;
  ASSERT_EQ(r.Script("utc 2026-01-31T23:59:58Z\nframes 30\nadvance 1.5 20\nframes 2 0.25\n"), 0) << r.err.str();
  const engine::Clocks& c = r.world.GetClocks();
  EXPECT_EQ(c.FrameCount(), 30u + 30u + 2u);
  EXPECT_NEAR(c.FrameTimeExact(), 0.5 + 1.5 + 0.5, 1e-9);
  EXPECT_EQ(engine::FormatUtc(c.UtcNow()), "2026-02-01T00:00:00Z");
}

// Quitting counts as success, so the exit code is 0 although the echo after it never runs.
TEST(Driver, QuitClosesTheGameAndEndsTheScript) {
  Session r;
  ASSERT_EQ(r.Script("click ClickButton\nquit\necho not reached\n"), 0);
  EXPECT_TRUE(r.driver.QuitRequested());
  EXPECT_TRUE(r.world.Closed());
  EXPECT_EQ(r.world.Store().GetInt("DemoClicks"), 1);  // saved by the closing scene
  EXPECT_EQ(r.out.str(), "");
}

TEST(Driver, SeedAndLangReachTheEngine) {
  Session r;
  ASSERT_EQ(r.Script("seed 5\nlang pt_BR\n"), 0);
  engine::Random fresh;
  fresh.Seed(5);
  // Equal first draws prove the seed arrived, provided nothing draws from the world's generator
  // between the seed command and this line. A frame run in between could break that.
  EXPECT_EQ(r.world.GetRandom().Range(0, 1 << 30), fresh.Range(0, 1 << 30));
  EXPECT_EQ(engine::GetSystemLanguage(), engine::SystemLanguage::Portuguese);
  engine::SetSystemLanguageOverride("");
}

TEST(Driver, ScrollGoesNoFurtherThanAPlayerCould) {
  // The demo list holds 30 rows; the first lines run, then `change` (if any) without a
  // frame, then the scroll. The list ends at `from` (its top, or its end: MaxScroll) + by.
  enum class From { Top, End };
  using Change = void (*)(engine::SceneObject & list);
  struct Case {
    const char* what;
    const char* first;
    Change change;
    const char* scroll;
    From from;
    float by;
  };
  // Leaves 10 of the 30 rows shown. No frame runs afterwards, so the scroll command itself has to
  // notice that the list's end has moved up. The lambda must capture nothing, or it would not
  // convert to the plain function pointer Change.
  const Change shorten = [](engine::SceneObject& list) {
    for (int i = 11; i <= 30; ++i) list.FindChild("Row" + std::to_string(i))->SetShown(false);
  };
  const Case cases[] = {
      {"inside, from a row", "frames 1\n", nullptr, "scroll Demo/DemoList/Row3 100", From::Top, 100},
      {"past the end", "frames 1\n", nullptr, "scroll DemoList 100000", From::End, 0},
      {"above the top", "frames 1\nscroll DemoList 300\n", nullptr, "scroll DemoList -5000", From::Top, 0},
      {"back from past the end", "frames 1\nscroll DemoList 100000\n", nullptr, "scroll DemoList -100", From::End,
       -100},
      {"back in a list that got shorter since the last frame", "frames 1\nscroll DemoList 100000\n", shorten,
       "scroll DemoList -50", From::End, -50},
  };
  for (const Case& c : cases) {
    Session r;
    ASSERT_EQ(r.Script(c.first), 0) << c.what << ": " << r.err.str();
    engine::SceneObject& object = *r.world.Find("DemoList");
    if (c.change) c.change(object);
    ASSERT_EQ(r.Script(std::string(c.scroll) + "\ntree DemoList\n"), 0) << c.what << ": " << r.err.str();
    const auto& list = *object.GetComponent<engine::VerticalList>();
    // Guards the cases themselves: with 100 or less to scroll, moving 100 from the top or back
    // from the end would run into a limit and prove little.
    ASSERT_GT(list.MaxScroll(), 100) << c.what;
    // Going back from past the end expects MaxScroll - 100, not 100000 - 100 cut down to
    // MaxScroll, so the earlier overshoot must not be remembered. In the shortened list the offset
    // is first brought to the new end and then moved back by 50.
    const float want = (c.from == From::Top ? 0 : list.MaxScroll()) + c.by;
    EXPECT_EQ(list.scroll, want) << c.what;
    // The tree command's output must be all that was written to out, or the text would not parse;
    // so the scroll command has to stay silent.
    const auto tree = engine::json::Parse(r.out.str());
    ASSERT_TRUE(tree) << r.out.str();
    EXPECT_EQ((*tree)["scroll"], want) << c.what << ": what the tree reports";
  }
}

TEST(Driver, AListAPlayerCannotSeeIsNotScrolled) {
  struct Case {
    const char* what;
    void (*change)(engine::SceneObject& list);
    const char* error;
  };
  // The change comes after the last frame, so the driver has to judge by the present state. In the
  // second case the list's own shown flag is untouched and its hidden parent decides; in the third
  // the box starts at y 2000 on a screen 960 high.
  const Case cases[] = {
      {"hidden", [](engine::SceneObject& list) { list.SetShown(false); }, "\"Demo/DemoList\" is not shown"},
      {"under a hidden panel", [](engine::SceneObject& list) { list.Parent()->SetShown(false); },
       "\"Demo/DemoList\" is not shown"},
      {"below the screen",
       [](engine::SceneObject& list) { list.GetComponent<engine::UiRect>()->SetBox(40, 2000, 460, 390); },
       "\"Demo/DemoList\" is out of view"},
  };
  for (const Case& c : cases) {
    Session r;
    ASSERT_EQ(r.Script("frames 1\n"), 0) << r.err.str();
    engine::SceneObject& object = *r.world.Find("DemoList");
    c.change(object);
    EXPECT_EQ(r.Script("scroll Demo/DemoList 100000\n"), 1) << c.what;
    EXPECT_NE(r.err.str().find(c.error), std::string::npos) << c.what << " gave " << r.err.str();
    EXPECT_EQ(object.GetComponent<engine::VerticalList>()->scroll, 0) << c.what;
  }
}

// Names with spaces, a button whose callback fails, texts over two lines, a label that
// shows itself after a second, and a component that notes keys.
class ShowLater : public engine::Cloneable<ShowLater> {
 public:
  engine::ObjectRef target;
  void OnCreate() override { StartRoutine(Show()); }

 private:
  // The target is read only after the wait, so it may be set once the component has been added, as
  // BuildOddScene does. The null check covers a target that is gone by then.
  engine::Routine Show() {
    co_await engine::WaitSeconds{1};
    if (auto* o = target.Get()) o->SetShown(true);
  }
};

class KeyNotes : public engine::Cloneable<KeyNotes> {
 public:
  // Each event adds the key's number and v for down or ^ for up, so the order of events can be
  // compared as one text.
  std::string notes;
  void OnKey(engine::Key key, bool down) override {
    notes += std::to_string(static_cast<int>(key)) + (down ? "v" : "^");
  }
};

// The rectangle is relative to the parent's: in the tree test a label at 0, 0 inside a bar at 10,
// 20 ends up at 10, 20.
engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Rect r) {
  auto& o = parent.CreateChild(std::move(name));
  o.AddComponent<engine::UiRect>().SetBox(r.x, r.y, r.w, r.h);
  return o;
}

// The timer sits on an object of its own beside Late, which starts hidden and is shown by the
// timer's routine after a second.
void BuildOddScene(engine::World&, engine::SceneObject& root) {
  auto& panel = Box(root, "Gold Panel", {0, 0, 540, 200});
  Box(panel, "Amount", {0, 0, 200, 50}).AddComponent<engine::Text>().text = "10 g";
  auto& buy = Box(panel, "Buy Button", {0, 100, 200, 50});
  buy.AddComponent<engine::Button>().OnRelease([] { throw std::runtime_error("the shop is broken"); });
  Box(root, "Notes", {0, 300, 540, 100}).AddComponent<engine::Text>().text = "one\ntwo";
  auto& late = Box(root, "Late", {0, 400, 100, 100});
  late.SetShown(false);
  root.CreateChild("Timer").AddComponent<ShowLater>().target = &late;
  root.CreateChild("Keys").AddComponent<KeyNotes>();
}

// The base is given no scene, because Odd must be registered before it can be loaded and the world
// exists only once the base has been built.
struct OddRun : Session {
  OddRun() : Session(nullptr) {
    world.RegisterScene("Odd", BuildOddScene);
    world.LoadSceneNow("Odd");
  }
};

// The text command takes the rest of the line as its path, so spaces need no quotes. With
// expect-text a second argument follows, and the quotes mark where the path ends.
TEST(Driver, PathsMayHoldSpaces) {
  OddRun r;
  EXPECT_EQ(r.Script("text Gold Panel/Amount\nexpect-text \"Gold Panel/Amount\" 10 g\n"), 0) << r.err.str();
  EXPECT_EQ(r.out.str(), "10 g\n");
}

// The exception's own message becomes the error, with the usual script, line and command in front,
// and the script exits with 1.
TEST(Driver, AFailingCallbackIsReportedNotThrown) {
  OddRun r;
  EXPECT_EQ(r.Script("click Gold Panel/Buy Button\n"), 1);
  EXPECT_EQ(r.err.str(), "t.drv:1: click: the shop is broken\n");
}

// The line break inside the text is printed as a backslash and an n; the real one at the end
// closes the output line.
TEST(Driver, TextStaysOnOneLine) {
  OddRun r;
  EXPECT_EQ(r.Script("text Notes\n"), 0);
  EXPECT_EQ(r.out.str(), "one\\ntwo\n");
}

// The label appears after 1 s, so the wait ends at frame 60 instead of using up its 2 s. The
// second wait allows no time at all and still passes, because Late is shown already.
TEST(Driver, WaitUntilRunsFramesUntilShown) {
  OddRun r;
  ASSERT_EQ(r.Script("expect-absent Late\nwait-until Late 2\n"), 0) << r.err.str();
  EXPECT_EQ(r.world.GetClocks().FrameCount(), 60u);
  EXPECT_EQ(r.Script("wait-until Late 0\n"), 0);
}

// The key command gives a press and a release (0v0^), while key-down and key-up give one half each
// (3v, 3^). Key names are matched without regard to case.
TEST(Driver, KeysGoDownAndUp) {
  OddRun r;
  ASSERT_EQ(r.Script("frames 1\nkey Escape\nkey-down left\nkey-up LEFT\n"), 0) << r.err.str();
  EXPECT_EQ(r.world.Find("Keys")->GetComponent<KeyNotes>()->notes, "0v0^3v3^");
}

// Compares the exact text, so member order and number format count too. A filled image reports its
// fill, and rich text gives both its marked-up and its plain form. Where text and image share an
// object, "color" is the text's and the image's moves to "imageColor". The hidden object has a box
// but reports no rect.
TEST(TreeJson, ShowsWhatTheUiShows) {
  engine::World world;
  auto& root = world.CreateObject("Root");
  root.SetTag("hud");
  auto& bar = Box(root, "Bar", {10, 20, 100, 30});
  auto& image = bar.AddComponent<engine::Image>();
  image.color = {0.2f, 0.4f, 0.6f, 1};
  image.drawType = engine::DrawType::Filled;
  image.fillAmount = 0.25f;
  auto& label = Box(bar, "Label", {0, 0, 100, 30});
  label.AddComponent<engine::RichText>().text = "<b>10</b> g";
  label.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
  auto& hidden = Box(root, "Off", {0, 0, 5, 5});
  hidden.SetShown(false);
  hidden.AddComponent<engine::Button>().interactable = false;
  // Rectangles come from the layout, so it has to run before the tree is written.
  engine::ComputeLayout(world, kDemoScreen);
  EXPECT_EQ(engine::TreeJson(world).dump(),
            R"([{"name":"Root","shown":true,"tag":"hud","children":[)"
            R"({"name":"Bar","shown":true,"color":[0.2,0.4,0.6,1.0],"fill":0.25,"rect":[10.0,20.0,100.0,30.0],)"
            R"("children":[)"
            R"({"name":"Label","shown":true,"text":"<b>10</b> g","plain":"10 g","color":[1.0,1.0,1.0,1.0],)"
            R"("imageColor":[0.0,0.0,0.0,0.5],"rect":[10.0,20.0,100.0,30.0],"children":[]}]},)"
            R"({"name":"Off","shown":false,"button":true,"interactable":false,"children":[]}]}])");
}

TEST(PrefsJson, ImportWritesTextsAndIntegers) {
  auto store = engine::OpenMemoryStore();
  // The two numbers are the smallest and largest values of a signed 64-bit integer; both must come
  // back unchanged, not rounded through a double.
  auto in = engine::json::Parse(R"({"a":"text","b":-9223372036854775808,"c":9223372036854775807,"d":""})");
  ASSERT_EQ(engine::ImportPrefs(*store, *in), "");
  EXPECT_EQ(engine::PrefsJson(*store).dump(),
            R"({"a":"text","b":-9223372036854775808,"c":9223372036854775807,"d":""})");
}

TEST(PrefsJson, ImportWritesNothingWhenAMemberIsBad) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // The good member "ok" stands before the bad one, so an import that wrote as it went would leave
  // it in the store. The large integer is one more than a signed 64-bit integer can hold.
  const Case cases[] = {
      {R"({"ok":"x","bad":0.5})", "member \"bad\": neither a text nor an integer (number)"},
      {R"({"ok":"x","bad":true})", "member \"bad\": neither a text nor an integer (boolean)"},
      {R"({"ok":"x","bad":null})", "(null)"},
      {R"({"ok":"x","bad":[1]})", "(array)"},
      {R"({"ok":"x","bad":{"n":1}})", "(object)"},
      {R"({"ok":"x","bad":9223372036854775808})", "member \"bad\": integer too large for the store"},
      {R"(["ok"])", "not a JSON object"},
  };
  for (const Case& c : cases) {
    auto store = engine::OpenMemoryStore();
    auto in = engine::json::Parse(c.json);
    ASSERT_TRUE(in) << c.json;
    const std::string reason = engine::ImportPrefs(*store, *in);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.json << " gave " << reason;
    EXPECT_TRUE(store->Entries().empty()) << c.json;
  }
}

}  // namespace
