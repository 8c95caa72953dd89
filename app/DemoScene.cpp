/*
 * Builds a scene tree by hand and wires small components to it. Box, Fill and Label each do one
 * step (an object with its rectangle, an image, a text), and BuildDemoScene chains them. The
 * components that keep the texts current hold references which the builder fills in after adding
 * them, and they check those references before each write. ClickCounter and ToggleView look up the
 * control they listen to on their own object, so they must sit beside it.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace {

using engine::Color;
using engine::SceneObject;

constexpr Color kBackground{0.10f, 0.10f, 0.12f, 1};
constexpr Color kPanel{0.18f, 0.18f, 0.22f, 1};
constexpr Color kRowA{0.22f, 0.22f, 0.27f, 1};
constexpr Color kRowB{0.26f, 0.26f, 0.32f, 1};
constexpr Color kAccent{0.95f, 0.55f, 0.15f, 1};
constexpr Color kText{0.95f, 0.95f, 0.95f, 1};
constexpr Color kTextDim{0.70f, 0.70f, 0.75f, 1};
// Read in OnCreate and written in OnDestroy; a new name here would start the count from 0 again.
constexpr const char* kClicksKey = "DemoClicks";

SceneObject& Box(SceneObject& parent, std::string name, float x, float y, float w, float h) {
  SceneObject& o = parent.CreateChild(std::move(name));
  o.AddComponent<engine::UiRect>().SetBox(x, y, w, h);
  return o;
}

engine::Image& Fill(SceneObject& o, Color color, float radius = 0) {
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

// T can be another text component with the same text, fontSize and color fields. The reference
// returned lets the caller set more, such as bold, or keep it as a component's label.
template <class T = engine::Text>
T& Label(SceneObject& o, std::string text, float size, Color color = kText) {
  auto& label = o.AddComponent<T>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  return label;
}

// Counts the button's clicks into the label, and keeps the count when the scene ends.
class ClickCounter : public engine::Cloneable<ClickCounter> {
 public:
  engine::Ref<engine::Text> label;
  void RemapRefs(const engine::CloneMap& map) override { label.Remap(map); }
  void OnCreate() override {
    clicks_ = GetWorld().Store().GetInt(kClicksKey, 0);
    Show();
    // Without a button on this object the stored count is still shown, but nothing raises it.
    if (auto* button = Object().GetComponent<engine::Button>())
      button->OnRelease([this] {
        ++clicks_;
        Show();
      });
  }
  // Clicks stay in clicks_ until this point; no click writes to the store by itself.
  void OnDestroy() override { GetWorld().Store().SetInt(kClicksKey, clicks_); }

 private:
  void Show() {
    if (auto* t = label.Get()) t->text = "Clicks: " + std::to_string(clicks_);
  }
  int64_t clicks_ = 0;
};

// Shows the toggle's state in its check mark and its label.
class ToggleView : public engine::Cloneable<ToggleView> {
 public:
  engine::ObjectRef check;
  engine::Ref<engine::Text> label;
  void RemapRefs(const engine::CloneMap& map) override {
    check.Remap(map);
    label.Remap(map);
  }
  void OnCreate() override {
    auto* toggle = Object().GetComponent<engine::Toggle>();
    if (!toggle) return;
    // The builder's text and check mark are only a starting look; this call makes both agree with
    // isOn before any change is reported.
    Show(toggle->isOn);
    toggle->OnChanged([this](bool on) { Show(on); });
  }

 private:
  void Show(bool on) {
    if (SceneObject* c = check.Get()) c->SetShown(on);
    if (auto* t = label.Get()) t->text = on ? "Toggle: on" : "Toggle: off";
  }
};

// Counts whole seconds of frame clock with a routine that waits a second at a time.
class SecondsClock : public engine::Cloneable<SecondsClock> {
 public:
  engine::Ref<engine::Text> label;
  void RemapRefs(const engine::CloneMap& map) override { label.Remap(map); }
  void OnCreate() override { StartRoutine(Count()); }

 private:
  // The endless loop is fine because co_await hands control back on every turn. It counts finished
  // waits instead of reading a clock, so time a wait overruns is not made up. The builder's "Time:
  // 0 s" stays until the first wait ends.
  engine::Routine Count() {
    for (;;) {
      co_await engine::WaitSeconds{1};
      ++seconds_;
      if (auto* t = label.Get()) t->text = "Time: " + std::to_string(seconds_) + " s";
    }
  }
  int seconds_ = 0;
};

void BuildList(SceneObject& canvas) {
  SceneObject& list = Box(canvas, "DemoList", 40, 540, 460, 390);
  Fill(list, kPanel, 12);
  auto& rows = list.AddComponent<engine::VerticalList>();
  rows.spacing = 6;
  rows.paddingTop = rows.paddingBottom = rows.paddingLeft = rows.paddingRight = 8;
  // Thirty rows of 44, 29 gaps of 6 and a padding of 8 at both ends come to 1510, against a box
  // 390 high, hence the scrolling. Odd rows take kRowA, even ones kRowB.
  for (int i = 1; i <= 30; ++i) {
    SceneObject& row = list.CreateChild("Row" + std::to_string(i));
    row.AddComponent<engine::UiRect>().SetRow(0, 44);
    Fill(row, i % 2 ? kRowA : kRowB, 8);
    SceneObject& text = row.CreateChild("Label");
    text.AddComponent<engine::UiRect>().Fill(12);
    Label(text, "Row " + std::to_string(i), 22, kTextDim).hAlign = engine::HAlign::Left;
  }
}

}  // namespace

// The boxes on the canvas are mostly centred on x = 270: the title is 20 + 500 / 2, the logo 206 +
// 128 / 2, the button 150 + 240 / 2.
void BuildDemoScene(engine::World&, SceneObject& root) {
  SceneObject& canvas = root.CreateChild("Demo");
  canvas.AddComponent<engine::UiRect>().Fill();
  Fill(canvas, kBackground).blocksPointer = false;

  Label(Box(canvas, "Title", 20, 40, 500, 70), "Forjaria", 48).bold = true;
  // The tag repeats kAccent by hand: F2, 8C and 26 are 242, 140 and 38, or about 0.95, 0.55 and
  // 0.15 of 255. Change both together.
  Label<engine::RichText>(Box(canvas, "Subtitle", 20, 110, 500, 40), "The engine is <color=#F28C26>working</color>", 26,
                          kTextDim);

  auto& logo = Fill(Box(canvas, "Logo", 206, 160, 128, 128), {1, 1, 1, 1});
  logo.picture = engine::LoadPicture("demo/logo");
  logo.preserveAspect = true;
  logo.blocksPointer = false;

  SceneObject& clockText = Box(canvas, "Clock", 20, 300, 500, 36);
  canvas.AddComponent<SecondsClock>().label = &Label(clockText, "Time: 0 s", 22, kTextDim);

  SceneObject& button = Box(canvas, "ClickButton", 150, 350, 240, 64);
  Fill(button, kAccent, 14);
  // Added ahead of ClickCounter, whose OnCreate looks for it on this object.
  button.AddComponent<engine::Button>();
  SceneObject& buttonLabel = Box(button, "Label", 0, 0, 240, 64);
  Label(buttonLabel, "Click me", 28, kBackground).bold = true;
  SceneObject& count = Box(canvas, "ClickCount", 20, 424, 500, 40);
  button.AddComponent<ClickCounter>().label = &Label(count, "Clicks: 0", 26);

  SceneObject& toggle = Box(canvas, "DemoToggle", 150, 476, 44, 44);
  Fill(toggle, kPanel, 8);
  toggle.AddComponent<engine::Toggle>();
  SceneObject& check = Box(toggle, "Check", 8, 8, 28, 28);
  // The mark covers the middle of the toggle (8 + 28 + 8 = 44), so it must let presses through to
  // it.
  Fill(check, kAccent, 5).blocksPointer = false;
  SceneObject& toggleText = Box(canvas, "ToggleLabel", 206, 476, 250, 44);
  auto& view = toggle.AddComponent<ToggleView>();
  view.check = &check;
  view.label = &Label(toggleText, "Toggle: off", 24);
  view.label->hAlign = engine::HAlign::Left;

  BuildList(canvas);
}

// Has to run before a start scene is chosen, as main checks a requested name against the
// registered ones.
void RegisterDemoScene(engine::World& world) { world.RegisterScene("Demo", BuildDemoScene); }
