/*
 * Builds an item icon from stacked picture layers and two captions, then dresses it for a given
 * item and grade. AddElements runs once per icon or template and stores references to the elements
 * in a Parts component. Show finds that component again and rewrites pictures, colours and texts
 * in place, then adjusts turns and fills for certain kinds. Both rely on the same layer order, so
 * a change to it has to be made in both.
 */
#include "game/views/ItemIcon.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/ResourcesLoader.h"
#include "game/views/SceneKit.h"

namespace ItemIcon {

namespace {

// Scales about the centre: at f 1.5 a box 100 wide moves 25 to the left and becomes 150 wide.
engine::Rect grown(engine::Rect r, float f) {
  const float dw = r.w * (f - 1) / 2, dh = r.h * (f - 1) / 2;
  return {r.x - dw, r.y - dh, r.w + 2 * dw, r.h + 2 * dh};
}

engine::Image& layer(engine::SceneObject& icon, const char* name, engine::Rect box, engine::Color color) {
  engine::SceneObject& o = icon.CreateChild(name);
  o.AddComponent<engine::UiRect>().SetBox(box.x, box.y, box.w, box.h);
  auto& img = o.AddComponent<engine::Image>();
  img.color = color;
  img.preserveAspect = true;
  img.blocksPointer = false;  // presses go to the row or entry the icon belongs to
  return img;
}

// The amount is the share of the full circle that is drawn, so 1 shows the whole picture.
void radial(engine::Image& img, int origin, float amount) {
  img.drawType = engine::DrawType::Filled;
  img.fillMethod = engine::FillMethod::Radial360;
  img.fillOrigin = origin;
  img.fillAmount = amount;
}

// Whole turns are dropped and the sign ignored: 540 and -180 both count as a half turn, 360 and 90
// do not.
bool halfTurn(float degrees) {
  const float m = std::fmod(std::fabs(degrees), 360.0f);
  return m == 180.0f;
}

}  // namespace

void Parts::RemapRefs(const engine::CloneMap& map) {
  for (auto& l : layers) l.Remap(map);
  plus.Remap(map);
  name.Remap(map);
}

void AddElements(engine::SceneObject& icon, const Layout& l) {
  auto& parts = icon.AddComponent<Parts>();
  // Both glows start with alpha 0 and stay invisible until Show gives them a grade.
  engine::Image& outer = layer(icon, "GlowOuter", grown(l.picture, 1.5f), {1, 1, 0, 0});
  engine::Image& inner = layer(icon, "GlowInner", grown(l.picture, 1.28f), {1, 1, 0, 0});
  radial(inner, 2, 1.0f);
  engine::Image& body = layer(icon, "Body", l.picture, {1, 1, 1, 1});
  // Shading over one half of the sweep and a highlight over a third: the metal reads as
  // lit from one side whatever its colour.
  engine::Image& shade = layer(icon, "Shade", l.picture, {0.05f, 0.04f, 0.08f, 0.30f});
  radial(shade, 0, 0.5f);
  engine::Image& highlight = layer(icon, "Highlight", l.picture, {1, 1, 1, 0.30f});
  radial(highlight, 1, 0.3f);
  engine::Image& sheen = layer(icon, "Sheen", l.picture, {1, 1, 1, 0.14f});
  sheen.drawType = engine::DrawType::Filled;
  sheen.fillMethod = engine::FillMethod::Vertical;
  sheen.fillOrigin = 1;
  sheen.fillAmount = 0.45f;

  engine::Text& plus = kit::Label(icon, "Refinement", l.plus, "", l.plusSize, kit::kAccent, engine::HAlign::Right);
  plus.bold = true;
  plus.wrap = false;
  engine::Text& name = kit::Label(icon, "ItemName", l.name, "", l.nameSize, kit::kText, l.nameAlign);
  name.bold = true;
  // This order is what the indexes in Show refer to.
  engine::Image* all[Parts::kLayers] = {&outer, &inner, &body, &shade, &highlight, &sheen};
  for (size_t i = 0; i < Parts::kLayers; ++i) parts.layers[i] = all[i];
  parts.plus = &plus;
  parts.name = &name;
}

void Turn(engine::SceneObject& o, float x, float y, float z) {
  if (auto* img = o.GetComponent<engine::Image>()) {
    // The flips are assigned, not toggled, so a new turn replaces the last one and ClearTurn can
    // undo any.
    img->flipY = halfTurn(x);
    img->flipX = halfTurn(y);
  }
  o.localRotation = z;
}

void ClearTurn(engine::SceneObject& o) { Turn(o, 0, 0, 0); }

void Show(engine::SceneObject& icon, const std::string& code, int32_t melhoria) {
  const Parts* parts = icon.GetComponent<Parts>();
  if (!parts) return;
  const AtributosItens& c = DefinicoesItens::equipamentos().at(code);
  if (engine::TextBase* name = parts->name.Get()) name->text = c.GetNome();
  // Uses an empty text rather than hiding the label when the grade is 0 or less.
  if (engine::TextBase* plus = parts->plus.Get()) plus->text = melhoria > 0 ? "+" + std::to_string(melhoria) : "";

  engine::Image* e[Parts::kLayers];
  // The layers are used by index below, so one missing layer leaves all the pictures as they were;
  // the texts are already written by then.
  for (size_t i = 0; i < Parts::kLayers; ++i)
    if (!(e[i] = parts->layers[i].Get())) return;
  const engine::PictureRef picture = ResourcesLoader::LoadResources(c.getTipo());
  for (engine::Image* img : e) img->picture = picture;
  // Grade 40 gives the inner glow an alpha of 0.4; grade 150 gives the outer one 0.5.
  if (melhoria > 100) e[0]->color = {1, 1, 0, static_cast<float>(melhoria - 100) / 100.0f};
  e[1]->color = {1, 1, 0, static_cast<float>(melhoria) / 100.0f};
  e[2]->color = c.GetColor();

  const std::string& tipo = c.getTipo();
  if (tipo == "Adaga") {
    // The 540 reduces to a half turn about y, which mirrors the picture, and the 270 then rotates
    // it on the screen.
    Turn(e[3]->Object(), 0, 540, 270);
    ClearTurn(e[4]->Object());
    e[3]->fillOrigin = 3;
    e[4]->fillOrigin = 3;
  } else if (tipo == "Escudo") {
    ClearTurn(e[4]->Object());
    Turn(e[4]->Object(), 0, 180, 0);
    e[4]->fillOrigin = 3;
  } else if (tipo == "Tool") {
    e[0]->Object().SetShown(false);
    // Leaves the filled mode, so the fill set up in AddElements no longer cuts this layer.
    e[1]->drawType = engine::DrawType::Simple;
    e[3]->fillAmount = 0.475f;
    ClearTurn(e[4]->Object());
    e[4]->fillOrigin = 2;
    e[5]->drawType = engine::DrawType::Simple;
  }
}

}  // namespace ItemIcon
