/*
 * Builds the JSON picture of the scene by walking it from the top-level objects down. Beyond its
 * name, shown state and children, an object gets keys only for what it has. Boxes are read as they
 * stand and no layout runs here, so a caller wanting current rects computes the layout first.
 */
#include "backends/headless/TreeJson.h"

#include <charconv>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace engine {
namespace {

// The float as its shortest text reads, so that 0.2f shows as 0.2 and not 0.200000003.
double shortest(float v) {
  const std::string text = json::FloatText(v);
  double d = 0;
  // If the text does not parse as a number, from_chars leaves d untouched and the result is 0.
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

json::Value colorJson(Color c) {
  return json::Value::array({shortest(c.r), shortest(c.g), shortest(c.b), shortest(c.a)});
}

void addText(json::Value& j, const TextBase& text) {
  j["text"] = text.text;
  if (auto* rich = dynamic_cast<const RichText*>(&text)) j["plain"] = rich->PlainText();
  j["color"] = colorJson(text.color);
}

void addImage(json::Value& j, const Image& image, bool besideText) {
  // On an object with both, addText has already written color, and reusing that key would
  // overwrite the text's colour.
  j[besideText ? "imageColor" : "color"] = colorJson(image.color);
  if (image.drawType == DrawType::Filled) j["fill"] = shortest(image.fillAmount);
  if (image.picture) j["picture"] = image.picture->path;
}

}  // namespace

json::Value ObjectJson(const SceneObject& object) {
  json::Value j = json::Value::object();
  j["name"] = object.Name();
  j["shown"] = object.Shown();
  if (!object.Tag().empty()) j["tag"] = object.Tag();
  const auto* text = object.GetComponent<TextBase>();
  if (text) addText(j, *text);
  if (const auto* image = object.GetComponent<Image>()) addImage(j, *image, text != nullptr);
  if (const auto* button = object.GetComponent<Button>()) {
    j["button"] = true;
    if (!button->interactable) j["interactable"] = false;
  }
  if (const auto* toggle = object.GetComponent<Toggle>()) j["isOn"] = toggle->isOn;
  if (const auto* list = object.GetComponent<VerticalList>()) j["scroll"] = shortest(list->scroll);
  if (object.GetComponent<Sprite>()) {
    const Vec2 p = object.Position();
    j["position"] = json::Value::array({shortest(p.x), shortest(p.y)});
  }
  if (const auto* r = object.GetComponent<UiRect>(); r && object.ShownInHierarchy()) {
    const Rect& b = r->rect;
    j["rect"] = json::Value::array({shortest(b.x), shortest(b.y), shortest(b.w), shortest(b.h)});
  }
  json::Value children = json::Value::array();
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject* c = object.Child(i);
    // A destroyed child can still sit in its parent's list; it is left out with its whole subtree.
    if (!c->IsDestroyed()) children.push_back(ObjectJson(*c));
  }
  // Written even when empty, so a leaf has an empty array and readers need no test for the key.
  j["children"] = std::move(children);
  return j;
}

json::Value TreeJson(World& world) {
  json::Value roots = json::Value::array();
  for (SceneObject* top : world.Roots()) roots.push_back(ObjectJson(*top));
  return roots;
}

}  // namespace engine
