#include "engine/ui/ScreenInputs.h"

#include <functional>
#include <string_view>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "engine/ui/WorldWindow.h"

namespace engine {
namespace {

// Word at a time: the texts can be long (the bag's columns).
class Mixer {
 public:
  void Word(uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ull + (h_ >> 29); }
  void Float(float f) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof f);
    __builtin_memcpy(&bits, &f, sizeof f);
    Word(bits);
  }
  void Pointer(const void* p) { Word(reinterpret_cast<uintptr_t>(p)); }
  void Vec(Vec2 v) { Float(v.x), Float(v.y); }
  void Colour(Color c) { Float(c.r), Float(c.g), Float(c.b), Float(c.a); }
  void Text(std::string_view s) {
    Word(s.size());
    Word(std::hash<std::string_view>{}(s));
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

ScreenInputs ScreenInputsOf(World& world) {
  Mixer m;
  bool showsWorld = false;
  ForEachPlaced(world, [&](SceneObject& o) {
    m.Pointer(&o);
    if (const auto* r = o.GetComponent<UiRect>()) {
      m.Vec(r->AnchorMin()), m.Vec(r->AnchorMax()), m.Vec(r->OffsetMin()), m.Vec(r->OffsetMax());
      // A row culled far from its list's view shows nothing: only its size counts (it moves
      // the rows below it).
      if (r->culled) return;
    }
    // Every ancestor of a placed object is placed too, so its own turn stands for the sum
    // of them all (without a walk up the tree per object).
    m.Float(o.localRotation);
    if (const auto* l = o.GetComponent<VerticalList>()) {
      m.Float(l->spacing), m.Float(l->paddingTop), m.Float(l->paddingBottom);
      m.Float(l->paddingLeft), m.Float(l->paddingRight), m.Float(l->scroll);
    }
    if (const auto* i = o.GetComponent<Image>()) {
      m.Pointer(i);
      m.Word(i->enabled);
      m.Pointer(i->picture.get());
      m.Colour(i->color);
      m.Word(static_cast<uint64_t>(i->drawType) | static_cast<uint64_t>(i->fillMethod) << 8 |
             static_cast<uint64_t>(static_cast<uint32_t>(i->fillOrigin)) << 16);
      m.Float(i->fillAmount), m.Float(i->cornerRadius);
      m.Word(uint64_t{i->preserveAspect} | uint64_t{i->flipX} << 1 | uint64_t{i->flipY} << 2);
    }
    if (const auto* t = o.GetComponent<TextBase>()) {
      m.Pointer(t);
      m.Word(t->enabled);
      m.Text(t->text);
      m.Colour(t->color);
      m.Float(t->fontSize);
      m.Word(static_cast<uint64_t>(t->hAlign) | static_cast<uint64_t>(t->vAlign) << 8 | uint64_t{t->wrap} << 16 |
             uint64_t{t->bold} << 17);
    }
    if (const auto* w = o.GetComponent<WorldWindow>(); w && w->enabled) showsWorld = true;
  });
  return {m.Value(), showsWorld};
}

}  // namespace engine
