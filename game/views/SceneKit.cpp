/*
 * Builds UI objects in code: each builder creates a child object, gives it a box inside its parent
 * and adds the components it needs. Panel and Label are the base pieces; CaptionedButton puts a
 * button on a Panel and a bold Label inside it.
 */
#include "game/views/SceneKit.h"

namespace kit {

engine::SceneObject& Panel(engine::SceneObject& parent, std::string name, engine::Rect box, engine::Color color,
                           float radius) {
  engine::SceneObject& o = parent.CreateChild(std::move(name));
  o.AddComponent<engine::UiRect>().SetBox(box.x, box.y, box.w, box.h);
  auto& img = o.AddComponent<engine::Image>();
  img.color = color;
  img.cornerRadius = radius;
  return o;
}

engine::Text& Label(engine::SceneObject& parent, std::string name, engine::Rect box, std::string text, float size,
                    engine::Color color, engine::HAlign align) {
  engine::SceneObject& o = parent.CreateChild(std::move(name));
  o.AddComponent<engine::UiRect>().SetBox(box.x, box.y, box.w, box.h);
  auto& t = o.AddComponent<engine::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.hAlign = align;
  return t;
}

TextButton CaptionedButton(engine::SceneObject& parent, std::string name, engine::Rect box, std::string caption,
                           engine::Color color, float size) {
  // Built before name is moved into Panel; after the move its content is unspecified, and the
  // caption's name would be too.
  const std::string captionName = name + "Text";
  engine::SceneObject& o = Panel(parent, std::move(name), box, color, 14);
  auto& b = o.AddComponent<engine::Button>();
  // The caption is a child of the button's object, so its box starts at 0, 0: a button at (100,
  // 700, 200, 60) gets a caption box of (0, 0, 200, 60).
  auto& t = Label(o, captionName, {0, 0, box.w, box.h}, std::move(caption), size);
  t.bold = true;
  return {b, t};
}

engine::Button& ButtonWithText(engine::SceneObject& parent, std::string name, engine::Rect box, std::string caption,
                               engine::Color color, float size) {
  return CaptionedButton(parent, std::move(name), box, std::move(caption), color, size).button;
}

}  // namespace kit
