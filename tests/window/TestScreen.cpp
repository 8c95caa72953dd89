/*
 * Builds the scene that the window tests draw and click on. LoadTestScreen registers build and
 * loads it at once; build fills the root with a camera and a ball placed in world units, and a
 * canvas whose parts are placed in pixels through box, image and label. Clicks go from the Button
 * to ClickCounter, which writes its count into a label elsewhere on the canvas. The tests repeat
 * these positions and colours as plain numbers, so a change here has to be made there too.
 */
#include "TestScreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace forjaria_test {

using namespace engine;

std::filesystem::path OutputDir() {
  const std::filesystem::path dir = std::filesystem::path(FORJARIA_TEST_OUTPUT) / "window";
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path TwoColourPicture() {
  const auto file = OutputDir() / "two-colours.png";
  // An existing file is taken as it is, so a change to the drawing below shows only once the old
  // file has been deleted.
  if (std::filesystem::exists(file)) return file;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return file;
}

namespace {

SceneObject& box(SceneObject& parent, const std::string& name, Rect r) {
  SceneObject& o = parent.CreateChild(name);
  o.AddComponent<UiRect>().SetBox(r.x, r.y, r.w, r.h);
  return o;
}

Image& image(SceneObject& parent, const std::string& name, Rect r, Color c) {
  auto& img = box(parent, name, r).AddComponent<Image>();
  img.color = c;
  return img;
}

TextBase& label(SceneObject& o, const std::string& text, float size) {
  auto& t = o.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  return t;
}

// Counts the clicks on its button into its label.
class ClickCounter : public Cloneable<ClickCounter> {
 public:
  ObjectRef labelObject;
  void OnCreate() override {
    // The Button has to be on the object before this hook runs, as the lookup is used directly;
    // build adds it first.
    Object().GetComponent<Button>()->OnRelease([this] {
      ++clicks_;
      // The count grows even when the label object is gone; only the text is skipped.
      if (SceneObject* o = labelObject.Get()) o->GetComponent<TextBase>()->text = "Cliques: " + std::to_string(clicks_);
    });
  }

 private:
  int clicks_ = 0;
};

void build(World&, SceneObject& root) {
  SceneObject& cam = root.CreateChild("Main Camera");
  auto& camera = cam.AddComponent<Camera>();
  camera.halfHeight = 5;
  camera.background = {kBackground[0], kBackground[1], kBackground[2], 1};
  SceneObject& ball = root.CreateChild("Ball");
  // Ten units of height (twice halfHeight) cover 960 pixels, 96 to the unit: x is 270 + 2.25 * 96
  // = 486 and y is 480 - 1.875 * 96 = 300.
  ball.localPosition = {2.25f, 1.875f};  // screen (486, 300)
  auto& sprite = ball.AddComponent<Sprite>();
  sprite.shape = SpriteShape::Circle;
  sprite.size = {0.6f, 0.6f};
  sprite.color = {1, 0.55f, 0.1f, 1};

  SceneObject& canvas = root.CreateChild("Canvas");
  canvas.AddComponent<UiRect>().Fill();
  auto& title = label(box(canvas, "Title", {20, 30, 500, 110}), "Forjaria — Fundição, Mineração e Ações", 30);
  title.bold = true;

  auto& bar = image(canvas, "Bar", {40, 200, 200, 40}, {0.9f, 0.1f, 0.1f, 1});
  bar.drawType = DrawType::Filled;
  bar.fillAmount = 0.5f;
  auto& dial = image(canvas, "Dial", {300, 160, 120, 120}, {0.1f, 0.8f, 0.2f, 1});
  dial.drawType = DrawType::Filled;
  dial.fillMethod = FillMethod::Radial360;
  dial.fillOrigin = 2;
  dial.fillAmount = 0.25f;
  image(canvas, "Rounded", {40, 300, 200, 80}, {0.95f, 0.85f, 0.2f, 1}).cornerRadius = 24;
  auto& pic = image(canvas, "Picture", {300, 320, 128, 64}, {1, 1, 1, 1});
  const auto file = TwoColourPicture();
  pic.picture = std::make_shared<Picture>(Picture{"two-colours", file, 64, 32});
  pic.flipX = true;
  // The quarter turn is about the box's centre (140, 470), so the bar covers x 130 to 150 and y
  // 390 to 550 on screen.
  image(canvas, "Turned", {60, 460, 160, 20}, {1, 1, 1, 1}).Object().localRotation = 90;

  auto& buttonImage = image(canvas, "Button", {120, 560, 300, 90}, {0.85f, 0.45f, 0.15f, 1});
  buttonImage.cornerRadius = 18;
  SceneObject& button = buttonImage.Object();
  button.AddComponent<Button>();
  SceneObject& caption = button.CreateChild("Caption");
  caption.AddComponent<UiRect>().Fill();
  label(caption, "Clique aqui", 32).bold = true;
  SceneObject& count = box(canvas, "CountLabel", {40, 670, 460, 50});
  label(count, "Cliques: 0", 28);
  // labelObject may be set after the component is added because it is read only when a click comes
  // in.
  button.AddComponent<ClickCounter>().labelObject = &count;

  auto& rich = box(canvas, "Rich", {40, 725, 460, 50}).AddComponent<RichText>();
  rich.text = "Ouro: <b>120</b> <color=#FFD040>barras de ferro</color>";
  rich.fontSize = 26;

  SceneObject& list = box(canvas, "List", {40, 790, 460, 150});
  list.AddComponent<Image>().color = {0.2f, 0.22f, 0.3f, 1};
  list.AddComponent<VerticalList>().spacing = 6;
  // Eight rows of 60 and seven gaps of 6 make 522 pixels in a box 150 high, so the list has plenty
  // to scroll through.
  for (int i = 0; i < 8; ++i) {
    SceneObject& row = list.CreateChild("Row" + std::to_string(i));
    row.AddComponent<UiRect>().SetRow(0, 60, 6, 6);
    row.AddComponent<Image>().color = i % 2 ? Color{0.3f, 0.35f, 0.5f, 1} : Color{0.35f, 0.45f, 0.6f, 1};
    row.GetComponent<Image>()->cornerRadius = 10;
    auto& t = row.AddComponent<Text>();
    t.text = "Linha " + std::to_string(i) + ": minério nº " + std::to_string(i * 7);
    t.fontSize = 22;
    t.hAlign = HAlign::Left;
  }
}

}  // namespace

void LoadTestScreen(World& world) {
  world.RegisterScene("WindowTest", build);
  world.LoadSceneNow("WindowTest");
}

}  // namespace forjaria_test
