// The driver's pointer and keys: what a player's finger and keyboard would do.

#include <algorithm>
#include <cctype>

#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerDrag.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace engine {
namespace {

bool takesPress(const SceneObject& o) {
  return std::any_of(o.Components().begin(), o.Components().end(),
                     [](auto& c) { return c->enabled && c->ReceivesPointer(); });
}

// What a pointer at p meets first (the topmost thing there that takes presses or a picture
// that does not let the pointer through) and the control its press would go to.
struct Hit {
  SceneObject* top = nullptr;
  SceneObject* target = nullptr;
};
Hit hitAt(World& world, Vec2 p) {
  Hit hit;
  for (SceneObject* root : world.Roots())
    for (SceneObject* o : root->Descendants(true)) {
      const auto* r = o->GetComponent<UiRect>();
      // Outside its box, or in the part a scrolling list hides: not there for the pointer.
      if (!r || !r->rect.Contains(p) || !r->clip.Contains(p)) continue;
      const auto* img = o->GetComponent<Image>();
      if (takesPress(*o) || (img && img->blocksPointer)) hit.top = o;  // later in tree order: drawn on top
    }
  for (SceneObject* o = hit.top; o && !hit.target; o = o->Parent())
    if (takesPress(*o)) hit.target = o;
  return hit;
}

// Where a finger would touch the control: the middle of its box.
Vec2 middle(const SceneObject& o) {
  if (const auto* r = o.GetComponent<UiRect>()) return {r->rect.x + r->rect.w / 2, r->rect.y + r->rect.h / 2};
  return {};
}

Key keyNamed(const std::string& name) {
  struct Named {
    const char* name;
    Key key;
  };
  static const Named keys[] = {
      {"escape", Key::Escape}, {"enter", Key::Enter}, {"space", Key::Space}, {"left", Key::Left}, {"right", Key::Right},
      {"up", Key::Up},         {"down", Key::Down},   {"w", Key::W},         {"a", Key::A},       {"s", Key::S},
      {"d", Key::D},           {"1", Key::Num1},      {"2", Key::Num2},      {"3", Key::Num3},    {"4", Key::Num4},
      {"5", Key::Num5},        {"shift", Key::Shift}, {"m", Key::M}};
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Named& k : keys)
    if (lower == k.name) return k.key;
  throw CommandError("unknown key " + Quoted(name) +
                     " (Escape, Enter, Space, Left, Right, Up, Down, W, A, S, D, 1-5, Shift, M)");
}

}  // namespace

SceneObject& Driver::Control(const std::string& path) {
  SceneObject& o = Object(path);
  if (!o.ShownInHierarchy()) throw CommandError(Quoted(path) + " is not shown");
  // A press on a label goes to the button it sits on, as in the window.
  for (SceneObject* c = &o; c; c = c->Parent())
    if (takesPress(*c)) return *c;
  throw CommandError("nothing at " + Quoted(path) + " takes the pointer");
}

void Driver::Press(SceneObject& control) {
  if (SceneObject* held = pressed_.Get()) world_.PointerUp(*held, {middle(*held), false});
  ComputeWholeLayout(world_, host_.Screen());  // a row out of view is pressed where it lies
  const Vec2 at = middle(control);
  // A pointer there presses what is on top: a control covered by another (or by a picture
  // that stops the pointer) cannot be pressed, as a player could not.
  if (const auto* box = control.GetComponent<UiRect>()) {
    if (!box->clip.Contains(at)) throw CommandError(Quoted(control.Path()) + " is scrolled out of view there");
    const Hit hit = hitAt(world_, at);
    if (hit.top && hit.target != &control) {
      SceneObject* cover = hit.target ? hit.target : hit.top;
      throw CommandError(Quoted(control.Path()) + " is covered by " + Quoted(cover->Path()) + " there");
    }
  }
  pressed_ = &control;
  world_.PointerDown(control, {at, true});
}

void Driver::Release(SceneObject& control) {
  SceneObject* held = pressed_.Get();
  pressed_ = nullptr;
  if (!held) throw CommandError("nothing is pressed (press it first)");
  // Let go over another control: the pressed one is released, not over it.
  world_.PointerUp(*held, {middle(control), held == &control});
}

void Driver::RunPress(Args& a) { Press(Control(a.Rest("a PATH"))); }

void Driver::RunRelease(Args& a) { Release(Control(a.Rest("a PATH"))); }

void Driver::RunClick(Args& a) {
  SceneObject& control = Control(a.Rest("a PATH"));
  ObjectRef ref = control;
  Press(control);
  // A press may remove what was pressed; the release then has nothing to go to.
  if (SceneObject* still = ref.Get())
    Release(*still);
  else
    pressed_ = nullptr;
}

void Driver::RunDrag(Args& a) {
  const double dx = Number(a.Word("DX and DY"), "DX");
  const double dy = Number(a.Word("DY"), "DY");
  a.End();
  SceneObject* held = pressed_.Get();
  if (!held) throw CommandError("nothing is pressed (press it first)");
  // The finger moves from where it pressed: the middle of the control.
  const Vec2 to = middle(*held) + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
  DeliverPointerDrag(*held, {to, true});
}

void Driver::RunScroll(Args& a) {
  const double pixels = Number(a.LastWord("a PATH and PIXELS"), "PIXELS");
  const std::string path = a.Rest("a PATH");
  SceneObject& o = Object(path);
  VerticalList* list = nullptr;
  for (SceneObject* c = &o; c && !list; c = c->Parent()) list = c->GetComponent<VerticalList>();
  if (!list) throw CommandError("no list at or above " + Quoted(path));
  // As a player's wheel or finger: only a list on screen moves, from where the last pass
  // left it, and the pass after it keeps it between its top and its end.
  SceneObject& shown = list->Object();
  if (!shown.ShownInHierarchy()) throw CommandError(Quoted(shown.Path()) + " is not shown");
  ComputeLayout(world_, host_.Screen());
  if (!InView(shown)) throw CommandError(Quoted(shown.Path()) + " is out of view");
  list->ScrollBy(static_cast<float>(pixels));
  ComputeLayout(world_, host_.Screen());
}

void Driver::RunKey(Args& a) {
  const Key key = keyNamed(a.Word("a KEY"));
  a.End();
  world_.KeyEvent(key, true);
  world_.KeyEvent(key, false);
}

void Driver::RunKeyDown(Args& a) {
  const Key key = keyNamed(a.Word("a KEY"));
  a.End();
  world_.KeyEvent(key, true);
}

void Driver::RunKeyUp(Args& a) {
  const Key key = keyNamed(a.Word("a KEY"));
  a.End();
  world_.KeyEvent(key, false);
}

void Driver::RunSend(Args& a) {
  const std::string path = a.Word("a PATH and a MESSAGE");
  const std::string message = a.Word("a MESSAGE");
  const std::string arg = a.RestOrEmpty();
  SceneObject& o = Object(path);
  // A text argument travels as std::string; without one the message carries nothing.
  const int answered = arg.empty() ? o.Broadcast(message) : o.Broadcast(message, std::any(arg));
  if (answered == 0) throw CommandError("nothing under " + Quoted(path) + " answers " + Quoted(message));
}

}  // namespace engine
