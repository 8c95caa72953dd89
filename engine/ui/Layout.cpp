#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"

namespace engine {
namespace {

bool IsEmptyRect(Rect r) { return r.w <= 0 || r.h <= 0; }

Rect intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect anchored(const UiRect& r, Rect parent) {
  const float x0 = parent.x + parent.w * r.AnchorMin().x + r.OffsetMin().x;
  const float y0 = parent.y + parent.h * r.AnchorMin().y + r.OffsetMin().y;
  const float x1 = parent.x + parent.w * r.AnchorMax().x + r.OffsetMax().x;
  const float y1 = parent.y + parent.h * r.AnchorMax().y + r.OffsetMax().y;
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Pass {
  bool wholeLists;  // rows out of view are laid out too (the driver looks at them)
};

void layoutTree(const Pass& pass, SceneObject& o, Rect box, Rect clip);

// Hidden and inactive subtrees cost nothing here.
bool visible(const SceneObject& o) { return o.Shown() && o.Active(); }

bool sameShape(const ListRows::Row& row, const UiRect& r) {
  return row.shape[0] == r.AnchorMin() && row.shape[1] == r.AnchorMax() && row.shape[2] == r.OffsetMin() &&
         row.shape[3] == r.OffsetMax();
}

void readShape(ListRows::Row& row, const UiRect& r) {
  row.shape[0] = r.AnchorMin();
  row.shape[1] = r.AnchorMax();
  row.shape[2] = r.OffsetMin();
  row.shape[3] = r.OffsetMax();
}

// Brings the list's rows up to date: the children are walked only when they changed
// (SceneObject::ChildrenVersion); otherwise the rows' boxes are read only when one of them
// changed its shape (a thousand rows' boxes are a thousand cache misses).
bool refreshRows(SceneObject& o, VerticalList& list) {
  ListRows& rows = list.layoutRows;
  bool moved = !rows.valid || rows.childrenVersion != o.ChildrenVersion();
  if (moved) {
    rows.rows.clear();
    rows.rows.reserve(o.ChildCount());
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      SceneObject* c = o.Child(i);
      if (!visible(*c)) continue;
      ListRows::Row row;
      row.object = c;
      row.box = c->GetComponent<UiRect>();
      if (row.box) readShape(row, *row.box);
      rows.rows.push_back(row);
    }
    rows.childrenVersion = o.ChildrenVersion();
    rows.valid = true;
  } else if (rows.shapesMoved) {
    for (ListRows::Row& row : rows.rows)
      if (row.box && !sameShape(row, *row.box)) {
        readShape(row, *row.box);
        moved = true;
      }
  }
  rows.shapesMoved = false;
  if (!moved && rows.spacing == list.spacing && rows.paddingTop == list.paddingTop) return false;
  // A height changed somewhere: the content's length is summed again.
  float end = list.paddingTop;
  int placed = 0;
  for (ListRows::Row& row : rows.rows) {
    if (!row.box) continue;
    row.height = std::max(0.0f, row.shape[3].y - row.shape[2].y);  // UiRect::DesignHeight
    end += (placed++ ? list.spacing : 0.0f) + row.height;
  }
  rows.end = end;
  rows.spacing = list.spacing;
  rows.paddingTop = list.paddingTop;
  return true;
}

void layoutList(const Pass& pass, SceneObject& o, VerticalList* list, Rect box, Rect clip);

void layoutChildren(const Pass& pass, SceneObject& o, Rect box, Rect clip) {
  if (auto* list = o.GetComponent<VerticalList>()) {
    layoutList(pass, o, list, box, clip);
    return;
  }
  for (size_t i = 0; i < o.ChildCount(); ++i) layoutTree(pass, *o.Child(i), box, clip);
}

// Kept out of layoutChildren, which every object passes through: its frame stays small.
[[gnu::noinline]] void layoutList(const Pass& pass, SceneObject& o, VerticalList* list, Rect box, Rect clip) {
  const bool moved = refreshRows(o, *list);
  ListRows& rows = list->layoutRows;
  const Rect inner{box.x + list->paddingLeft, box.y, box.w - list->paddingLeft - list->paddingRight, box.h};
  const float content = rows.end + list->paddingBottom;
  list->contentHeight = content;
  list->maxScroll = std::max(0.0f, content - box.h);
  list->scroll = std::clamp(list->scroll, 0.0f, list->maxScroll);
  const Rect rowsClip = intersect(clip, box);
  // Rows further than this from the part of the list on screen are placed, but what they
  // hold is not: nothing of them can be seen or pressed.
  const float margin = box.h / 2;
  const float seenTop = rowsClip.y - margin, seenBottom = rowsClip.y + rowsClip.h + margin;
  if (!moved && rows.placed && rows.box == box && rows.clip == clip && rows.scroll == list->scroll &&
      rows.paddingLeft == list->paddingLeft && rows.paddingRight == list->paddingRight &&
      rows.whole == pass.wholeLists) {
    // Nothing the rows' places depend on moved: the culled ones stay as they are.
    for (uint32_t i : rows.live) {
      const ListRows::Row& row = rows.rows[i];
      if (row.box)
        layoutChildren(pass, *row.object, row.placed, rowsClip);
      else
        layoutTree(pass, *row.object, box, rowsClip);
    }
    return;
  }
  rows.live.clear();
  float y = box.y + list->paddingTop - list->scroll;
  int placedRows = 0;
  for (uint32_t i = 0; i < rows.rows.size(); ++i) {
    ListRows::Row& row = rows.rows[i];
    if (!row.box) {
      rows.live.push_back(i);
      layoutTree(pass, *row.object, box, rowsClip);
      continue;
    }
    if (placedRows++) y += list->spacing;
    const float h = row.height;
    const float x0 = inner.x + inner.w * row.shape[0].x + row.shape[2].x;
    const float x1 = inner.x + inner.w * row.shape[1].x + row.shape[3].x;
    const Rect placed{x0, y, std::max(0.0f, x1 - x0), h};
    const bool culled = !pass.wholeLists && (IsEmptyRect(rowsClip) || y + h < seenTop || y > seenBottom);
    // A row that stays where it was is not touched (what is far out of view costs only this).
    if (!row.written || !(row.placed == placed) || row.culled != culled || !(row.clip == rowsClip)) {
      row.box->rect = placed;
      row.box->clip = rowsClip;
      row.box->culled = culled;
      row.placed = placed;
      row.clip = rowsClip;
      row.culled = culled;
      row.written = true;
    }
    if (!culled) {
      rows.live.push_back(i);
      layoutChildren(pass, *row.object, placed, rowsClip);
    }
    y += h;
  }
  rows.box = box;
  rows.clip = clip;
  rows.scroll = list->scroll;
  rows.paddingLeft = list->paddingLeft;
  rows.paddingRight = list->paddingRight;
  rows.whole = pass.wholeLists;
  rows.placed = true;
}

void layoutTree(const Pass& pass, SceneObject& o, Rect box, Rect clip) {
  if (!visible(o)) return;
  if (auto* r = o.GetComponent<UiRect>()) {
    r->rect = anchored(*r, box);
    r->clip = clip;
    r->culled = false;
    box = r->rect;
  }
  layoutChildren(pass, o, box, clip);
}

}  // namespace

void ComputeLayout(World& world, Rect screen) {
  const Pass pass{false};
  world.ForEachRoot([&](SceneObject& top) { layoutTree(pass, top, screen, screen); });
}

void ComputeWholeLayout(World& world, Rect screen) {
  const Pass pass{true};
  world.ForEachRoot([&](SceneObject& top) { layoutTree(pass, top, screen, screen); });
}

namespace {
void walkPlaced(SceneObject& o, const std::function<void(SceneObject&)>& f) {
  if (!visible(o)) return;
  f(o);
  if (auto* r = o.GetComponent<UiRect>(); r && r->culled) return;
  for (size_t i = 0; i < o.ChildCount(); ++i) walkPlaced(*o.Child(i), f);
}
}  // namespace

void ForEachPlaced(World& world, const std::function<void(SceneObject&)>& f) {
  world.ForEachRoot([&](SceneObject& top) { walkPlaced(top, f); });
}

bool InView(const SceneObject& o) {
  // One walk up: hidden or inactive on the way, or inside a culled row.
  for (const SceneObject* p = &o; p; p = p->Parent()) {
    if (!p->Shown() || !p->Active()) return false;
    if (const auto* r = p->GetComponent<UiRect>(); r && r->culled) return false;
  }
  // A row near its list's view is placed, but scrolled out of what the list shows. (A box
  // never placed has no clip: nothing is known against it.)
  const auto* own = o.GetComponent<UiRect>();
  return !own || IsEmptyRect(own->clip) || !IsEmptyRect(intersect(own->rect, own->clip));
}

namespace {
bool takesPress(const SceneObject& o) {
  for (auto& c : o.Components())
    if (c->enabled && c->ReceivesPointer()) return true;
  return false;
}
bool under(const UiRect& r, Vec2 p) { return r.rect.Contains(p) && r.clip.Contains(p); }
}  // namespace

SceneObject* HitTest(World& world, Vec2 p) {
  SceneObject* top = nullptr;
  ForEachPlaced(world, [&](SceneObject& o) {
    auto* r = o.GetComponent<UiRect>();
    if (!r || !under(*r, p)) return;
    auto* img = o.GetComponent<Image>();
    if (takesPress(o) || (img && img->blocksPointer)) top = &o;  // later in tree order = drawn on top
  });
  for (SceneObject* o = top; o; o = o->Parent())
    if (takesPress(*o)) return o;
  return nullptr;
}

VerticalList* ListAt(World& world, Vec2 p) {
  VerticalList* found = nullptr;
  ForEachPlaced(world, [&](SceneObject& o) {
    auto* list = o.GetComponent<VerticalList>();
    auto* r = o.GetComponent<UiRect>();
    if (list && r && under(*r, p) && list->scrollable) found = list;
  });
  return found;
}

}  // namespace engine
