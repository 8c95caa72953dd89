/*
 * Turns each gain into a short-lived text label that climbs and fades. Show hands gold and
 * experience separately to Add, which either raises the amount of a label already rising or
 * creates a new one. OnUpdate moves the labels and removes them at the end of their life. New
 * gains go to the back of gains_, so its front is the oldest.
 */
#include "game/views/FloatingGains.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "game/rules/DefinicoesGerais.h"

engine::Ref<FloatingGains> FloatingGains::instance;

namespace {

constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.25f, 1};
constexpr engine::Color kXpColour{0.55f, 0.80f, 1.0f, 1};
constexpr float kW = 120, kH = 28;

std::string textOf(bool xp, uint64_t amount) {
  return "+" + DefinicoesGerais::FromatNumberToString(amount) + (xp ? " xp" : "");
}

}  // namespace

void FloatingGains::OnCreate() {
  if (!instance) instance = this;
}

void FloatingGains::OnDestroy() {
  // Only the live layer clears the reference; destroying another copy leaves it in place.
  if (instance.Get() == this) instance = {};
}

void FloatingGains::RemapRefs(const engine::CloneMap& map) {
  for (Gain& g : gains_) {
    g.label.Remap(map);
    g.anchor.Remap(map);
  }
}

void FloatingGains::Show(engine::SceneObject& where, uint64_t gold, uint64_t xp) {
  FloatingGains* self = instance.Get();
  // A deposit scrolled out of its list's view has nothing to rise over (and, far out of
  // it, an old box).
  if (!self || !engine::InView(where)) return;
  if (gold > 0) self->Add(where, false, gold);
  if (xp > 0) self->Add(where, true, xp);
}

void FloatingGains::Add(engine::SceneObject& where, bool xp, uint64_t amount) {
  const float now = GetWorld().GetClocks().FrameTime();
  for (Gain& g : gains_) {
    // A merge does not renew born, so the window runs from the first gain: one 0.8 seconds later
    // starts a label of its own.
    if (g.xp == xp && g.anchor.Get() == &where && now - g.born < kMerge) {
      // The sum stops at the largest value instead of wrapping round to a small one.
      g.amount = amount > UINT64_MAX - g.amount ? UINT64_MAX : g.amount + amount;
      if (engine::SceneObject* o = g.label.Get()) o->GetComponent<engine::Text>()->text = textOf(xp, g.amount);
      return;
    }
  }
  const auto* box = where.GetComponent<engine::UiRect>();
  if (!box) return;
  // Gold left of the middle, experience right of it, from the upper part of the place.
  const engine::Rect r = box->rect;
  // For a place at x 100 and 200 wide, gold spans 76 to 196 and experience starts at 204.
  const float x = r.x + r.w / 2 + (xp ? 4.0f : -kW - 4.0f);
  const float y = r.y + std::min(r.h * 0.35f, 40.0f) - kH / 2;

  // The oldest gives its label up when too many are rising.
  if (gains_.size() >= kMaxShown) {
    if (engine::SceneObject* o = gains_.front().label.Get()) GetWorld().Destroy(*o);
    gains_.erase(gains_.begin());
  }
  engine::SceneObject& o = Object().CreateChild("FloatingGain");
  o.AddComponent<engine::UiRect>().SetBox(x, y, kW, kH);
  auto& t = o.AddComponent<engine::Text>();
  t.text = textOf(xp, amount);
  t.color = xp ? kXpColour : kGoldColour;
  t.fontSize = 20;
  t.bold = true;
  t.wrap = false;
  t.hAlign = xp ? engine::HAlign::Left : engine::HAlign::Right;
  gains_.push_back({o, where, xp, amount, now, x, y});
}

void FloatingGains::OnUpdate() {
  if (gains_.empty()) return;
  const float now = GetWorld().GetClocks().FrameTime();
  for (auto it = gains_.begin(); it != gains_.end();) {
    engine::SceneObject* o = it->label.Get();
    const float age = now - it->born;
    if (!o || age >= kLife) {
      if (o) GetWorld().Destroy(*o);
      it = gains_.erase(it);
      continue;
    }
    const float f = age / kLife;
    o->GetComponent<engine::UiRect>()->SetBox(it->x, it->y - kRise * f, kW, kH);
    auto* t = o->GetComponent<engine::Text>();
    // Opaque for the first 60% of its life, then fading evenly: at f = 0.8 the alpha is 0.5.
    t->color.a = f < 0.6f ? 1.0f : 1.0f - (f - 0.6f) / 0.4f;
    ++it;
  }
}
