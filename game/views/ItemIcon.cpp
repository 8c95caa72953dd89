#include "game/views/ItemIcon.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/ResourcesLoader.h"
#include "game/views/SceneKit.h"

namespace ItemIcon {

namespace {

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

void radial(engine::Image& img, int origin, float amount) {
  img.drawType = engine::DrawType::Filled;
  img.fillMethod = engine::FillMethod::Radial360;
  img.fillOrigin = origin;
  img.fillAmount = amount;
}

engine::Image* imageOf(engine::SceneObject& icon, size_t i) {
  engine::SceneObject* c = icon.Child(i);
  return c ? c->GetComponent<engine::Image>() : nullptr;
}

bool halfTurn(float degrees) {
  const float m = std::fmod(std::fabs(degrees), 360.0f);
  return m == 180.0f;
}

}  // namespace

void AddElements(engine::SceneObject& icon, const Layout& l) {
  layer(icon, "GlowOuter", grown(l.picture, 1.5f), {1, 1, 0, 0});
  radial(layer(icon, "GlowInner", grown(l.picture, 1.28f), {1, 1, 0, 0}), 2, 1.0f);
  layer(icon, "Body", l.picture, {1, 1, 1, 1});
  // Shading over one half of the sweep and a highlight over a third: the metal reads as
  // lit from one side whatever its colour.
  radial(layer(icon, "Shade", l.picture, {0.05f, 0.04f, 0.08f, 0.30f}), 0, 0.5f);
  radial(layer(icon, "Highlight", l.picture, {1, 1, 1, 0.30f}), 1, 0.3f);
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
}

void Turn(engine::SceneObject& o, float x, float y, float z) {
  if (auto* img = o.GetComponent<engine::Image>()) {
    img->flipY = halfTurn(x);
    img->flipX = halfTurn(y);
  }
  o.localRotation = z;
}

void ClearTurn(engine::SceneObject& o) { Turn(o, 0, 0, 0); }

void Show(engine::SceneObject& icon, const std::string& code, int32_t melhoria) {
  if (icon.ChildCount() < 8) return;
  const AtributosItens& c = DefinicoesItens::equipamentos().at(code);
  if (auto* name = icon.Child(7)->GetComponent<engine::TextBase>()) name->text = c.GetNome();
  if (auto* plus = icon.Child(6)->GetComponent<engine::TextBase>())
    plus->text = melhoria > 0 ? "+" + std::to_string(melhoria) : "";

  engine::Image* e[6];
  for (size_t i = 0; i < 6; ++i)
    if (!(e[i] = imageOf(icon, i))) return;
  const engine::PictureRef picture = ResourcesLoader::LoadResources(c.getTipo());
  for (engine::Image* img : e) img->picture = picture;
  if (melhoria > 100) e[0]->color = {1, 1, 0, static_cast<float>(melhoria - 100) / 100.0f};
  e[1]->color = {1, 1, 0, static_cast<float>(melhoria) / 100.0f};
  e[2]->color = c.GetColor();

  const std::string& tipo = c.getTipo();
  if (tipo == "Adaga") {
    Turn(*icon.Child(3), 0, 540, 270);
    ClearTurn(*icon.Child(4));
    e[3]->fillOrigin = 3;
    e[4]->fillOrigin = 3;
  } else if (tipo == "Escudo") {
    ClearTurn(*icon.Child(4));
    Turn(*icon.Child(4), 0, 180, 0);
    e[4]->fillOrigin = 3;
  } else if (tipo == "Tool") {
    icon.Child(0)->SetShown(false);
    e[1]->drawType = engine::DrawType::Simple;
    e[3]->fillAmount = 0.475f;
    ClearTurn(*icon.Child(4));
    e[4]->fillOrigin = 2;
    e[5]->drawType = engine::DrawType::Simple;
  }
}

}  // namespace ItemIcon
