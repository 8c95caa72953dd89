#include "backends/sdl/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/FrameSignature.h"
#include "backends/sdl/Geometry.h"
#include "backends/sdl/WorldView.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "engine/ui/WorldWindow.h"

namespace engine::sdl {
namespace {

constexpr Rect kScreen{0, 0, kLogicalWidth, kLogicalHeight};

// The largest box of the picture's proportions centred in box.
Rect fitAspect(Rect box, float pw, float ph) {
  if (pw <= 0 || ph <= 0 || box.w <= 0 || box.h <= 0) return box;
  const float s = std::min(box.w / pw, box.h / ph);
  const float w = pw * s, h = ph * s;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

// The part of box a horizontal or vertical fill keeps.
Rect linearPart(Rect box, FillMethod method, int origin, float amount) {
  if (method == FillMethod::Horizontal) {
    const float w = box.w * amount;
    return {origin == 1 ? box.x + box.w - w : box.x, box.y, w, box.h};
  }
  const float h = box.h * amount;
  return {box.x, origin == 1 ? box.y : box.y + box.h - h, box.w, h};
}

bool covers(Rect r, Rect screen) {
  return r.x <= screen.x && r.y <= screen.y && r.x + r.w >= screen.x + screen.w && r.y + r.h >= screen.y + screen.h;
}

// A plain opaque box over the whole screen hides everything drawn before it.
bool coversScreen(const Image& image, const UiRect& box, float angle) {
  const bool whole = image.drawType != DrawType::Filled || image.fillAmount >= 1;
  return !image.picture && image.color.a >= 1 && whole && image.cornerRadius <= 0 && angle == 0 &&
         covers(box.rect, kScreen) && covers(box.clip, kScreen);
}

Vec2 centreOf(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// On whole output pixels, so that a picture made to its size is copied without scaling.
Rect snapped(Rect r, float scale) {
  const float x0 = std::round(r.x * scale), y0 = std::round(r.y * scale);
  const float x1 = std::round((r.x + r.w) * scale), y1 = std::round((r.y + r.h) * scale);
  return {x0 / scale, y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale};
}

int outputSize(float logical, float scale) { return static_cast<int>(std::lround(logical * scale)); }

// The objects the last layout pass placed, in tree order, as ForEachPlaced gives them; but
// a list's rows are read from what that pass kept of them, so that a row culled far out of
// view (which shows nothing) costs no visit to its object: a long list costs what it shows.
// Each object comes with its turn on screen, summed on the way down as
// SceneObject::Rotation sums it (the same additions, in the same order), not once per
// object up its whole line of parents.
template <class F>
void forEachDrawn(SceneObject& o, float rotation, F& f) {
  if (!o.Shown() || !o.Active()) return;
  f(o, rotation);
  if (const auto* box = o.GetComponent<UiRect>(); box && box->culled) return;
  if (const auto* list = o.GetComponent<VerticalList>(); list && list->layoutRows.valid) {
    for (const ListRows::Row& row : list->layoutRows.rows)
      if (!row.box || !row.culled) forEachDrawn(*row.object, rotation + row.object->localRotation, f);
    return;
  }
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    SceneObject& c = *o.Child(i);
    forEachDrawn(c, rotation + c.localRotation, f);
  }
}

// A world window is none of the built-in kinds, which are passed over without a cast:
// nearly every object drawn holds only those.
WorldWindow* windowOf(const SceneObject& o) {
  for (const auto& c : o.Components()) {
    if (c->Kind() != BuiltIn::None || !c->IsAlive()) continue;
    if (auto* w = dynamic_cast<WorldWindow*>(c.get())) return w;
  }
  return nullptr;
}

}  // namespace

void UiDrawer::Collect(World& world, double now) {
  items_.clear();
  drawn_.clear();
  covered_ = false;
  size_t windows = 0;
  auto collect = [&](SceneObject& object, float rotation) {
    SceneObject* o = &object;
    auto* box = o->GetComponent<UiRect>();
    // A culled row lies beyond its list's view and margin: nothing of it shows.
    if (!box || box->culled || IsEmpty(box->clip)) return;
    auto* image = o->GetComponent<Image>();
    auto* label = o->GetComponent<TextBase>();
    auto* window = windowOf(*o);
    if (image && (!image->enabled || image->color.a <= 0 || IsEmpty(box->rect))) image = nullptr;
    if (label && (!label->enabled || label->text.empty() || label->color.a <= 0)) label = nullptr;
    if (window && (!window->enabled || IsEmpty(box->rect))) window = nullptr;
    if (!image && !label && !window) return;
    UiItem item{box, image, label, -rotation, false, {}, {}};
    Rect bounds{};
    if (window) {
      if (windows == windows_.size()) windows_.push_back(std::make_unique<WorldDrawer>(brush_, pictures_));
      windows_[windows]->Collect(*window);
      item.window = static_cast<int>(windows++);
      bounds = box->rect;
    }
    if (image) bounds = Union(bounds, TurnedBounds(box->rect, centreOf(box->rect), item.angleClockwise));
    if (label) {
      PlaceText(item, now);
      if (item.text.entry) bounds = Union(bounds, TurnedBounds(item.textBox, centreOf(box->rect), item.angleClockwise));
    }
    // Pixels smoothed at the edges reach one pixel further.
    bounds = Intersect({bounds.x - 1, bounds.y - 1, bounds.w + 2, bounds.h + 2}, Intersect(box->clip, kScreen));
    if (IsEmpty(bounds)) return;  // scrolled out of its list, or off screen
    if (image && coversScreen(*image, *box, item.angleClockwise)) {
      items_.clear();  // nothing drawn so far would show
      drawn_.clear();
      covered_ = true;
    }
    items_.push_back(item);
    drawn_.push_back({LookOf(item), bounds});
  };
  world.ForEachRoot([&](SceneObject& top) { forEachDrawn(top, top.Rotation(), collect); });
}

void UiDrawer::PlaceText(UiItem& item, double now) {
  const TextBase& label = *item.label;
  const Rect box = item.box->rect;
  const float scale = brush_.Scale();
  TextLook look;
  look.label = &label;
  item.rich = dynamic_cast<const RichText*>(&label) != nullptr;
  look.rich = item.rich;
  look.pixelSize = static_cast<int>(std::lround(label.fontSize * scale));
  look.wrapWidth = label.wrap ? std::max(1, static_cast<int>(std::floor(box.w * scale))) : 0;
  look.lineSkip = label.lineHeight > 0 ? label.lineHeight * scale : 0;
  item.text = texts_.Get(look, now);
  if (!item.text.entry) return;
  const float w = static_cast<float>(item.text.width) / scale, h = static_cast<float>(item.text.height) / scale;
  const float x = label.hAlign == HAlign::Left    ? box.x
                  : label.hAlign == HAlign::Right ? box.x + box.w - w
                                                  : box.x + (box.w - w) / 2;
  const float y = label.vAlign == VAlign::Top      ? box.y
                  : label.vAlign == VAlign::Bottom ? box.y + box.h - h
                                                   : box.y + (box.h - h) / 2;
  // Whole output pixels keep the glyphs sharp.
  item.textBox = {std::round(x * scale) / scale, std::round(y * scale) / scale, w, h};
}

uint64_t UiDrawer::LookOf(const UiItem& item) const {
  FrameSignature sig;
  sig.Add(item.box->rect);
  sig.Add(item.box->clip);
  sig.Add(item.angleClockwise);
  if (item.window >= 0) windows_[static_cast<size_t>(item.window)]->Sign(sig);
  if (const Image* i = item.image) {
    sig.Add(i->picture.get());
    sig.Add(i->color);
    sig.Add(static_cast<int>(i->drawType));
    sig.Add(static_cast<int>(i->fillMethod));
    sig.Add(i->fillOrigin);
    sig.Add(i->fillAmount);
    sig.Add(i->cornerRadius);
    sig.Add(i->preserveAspect);
    sig.Add(i->flipX);
    sig.Add(i->flipY);
  }
  if (const TextBase* t = item.label) {
    // The cache knows the text by its id: a long text is not hashed again every frame.
    if (item.text.entry)
      sig.Add(item.text.id);
    else
      sig.Add(t->text);
    sig.Add(t->color);
    sig.Add(t->fontSize);
    sig.Add(static_cast<int>(t->hAlign));
    sig.Add(static_cast<int>(t->vAlign));
    sig.Add(t->wrap);
    sig.Add(t->bold);
    sig.Add(t->lineHeight);
    sig.Add(item.rich);
    sig.Add(item.textBox);
  }
  return sig.Value();
}

void UiDrawer::Draw(Rect area) {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!Overlaps(drawn_[i].bounds, area)) continue;
    const UiItem& it = items_[i];
    if (it.window >= 0) windows_[static_cast<size_t>(it.window)]->Draw();
    brush_.SetClip(it.box->clip);
    if (it.image) DrawImage(*it.image, it.box->rect, it.angleClockwise);
    if (it.text.entry) DrawText(it, area);
  }
}

void UiDrawer::DrawText(const UiItem& it, Rect area) {
  const float scale = brush_.Scale();
  int top = 0, bottom = it.text.height;
  if (it.angleClockwise == 0) {  // only the rows that show; a turned label is drawn whole
    const Rect shown = Intersect(Intersect(it.box->clip, kScreen), area);
    top = static_cast<int>(std::floor((shown.y - it.textBox.y) * scale));
    bottom = static_cast<int>(std::ceil((shown.y + shown.h - it.textBox.y) * scale));
  }
  const Pose pose{it.angleClockwise, centreOf(it.box->rect)};
  for (const TextBand& b : texts_.Bands(it.text, top, bottom)) {
    const float y = it.textBox.y + static_cast<float>(b.y) / scale;
    brush_.Texture(b.texture, {it.textBox.x, y, it.textBox.w, static_cast<float>(b.height) / scale}, pose);
  }
}

void UiDrawer::DrawImage(const Image& image, Rect box, float angle) {
  const SDL_Color color = ToSdl(image.color.r, image.color.g, image.color.b, image.color.a);
  if (color.a == 0 || box.w <= 0 || box.h <= 0) return;
  if (image.picture && image.preserveAspect)
    box = fitAspect(box, static_cast<float>(image.picture->width), static_cast<float>(image.picture->height));
  SDL_Texture* texture = nullptr;
  SDL_Color tint = color;
  if (image.picture) {
    box = snapped(box, brush_.Scale());
    const bool radial = image.drawType == DrawType::Filled && image.fillMethod == FillMethod::Radial360;
    const auto d = pictures_.ForBox(*image.picture, outputSize(box.w, brush_.Scale()),
                                    outputSize(box.h, brush_.Scale()), color, angle == 0 && !radial);
    texture = d.texture;
    if (d.tinted) tint = {255, 255, 255, 255};
  }
  const bool filled = image.drawType == DrawType::Filled;
  const float amount = filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0) return;
  const Pose pose{angle, centreOf(box), image.flipX, image.flipY};
  const bool rounded = !texture && image.cornerRadius > 0;
  const auto outline = [&] { return rounded ? RoundedRectOutline(box, image.cornerRadius) : RectOutline(box); };

  if (filled && image.fillMethod == FillMethod::Radial360 && amount < 1) {
    brush_.Fan(RadialFan(outline(), pose.pivot, image.fillOrigin, amount), color, texture, box, pose);
    return;
  }
  const Rect part = amount < 1 ? linearPart(box, image.fillMethod, image.fillOrigin, amount) : box;
  if (texture) {
    brush_.Picture(texture, box, part, tint, pose);
  } else if (angle != 0) {
    const bool horizontal = image.fillMethod == FillMethod::Horizontal;
    brush_.Fan(ClipLinearFill(outline(), box, horizontal, image.fillOrigin, amount), color, nullptr, box, pose);
  } else if (rounded) {
    brush_.RoundedBox(box, image.cornerRadius, color, part);
  } else {
    brush_.FillRect(part, color);
  }
}

}  // namespace engine::sdl
