/*
 * Each setter reduces its arguments to two anchors and two offsets for SetShape(), which stores
 * them and alerts a parent list; the rectangle itself waits for the next layout pass.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/VerticalList.h"

namespace engine {

UiRect& UiRect::SetShape(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  // Setting an equal shape leaves the list unflagged, so repeating it each frame costs no
  // rereading of rows.
  if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && offsetMin == offsetMin_ && offsetMax == offsetMax_)
    return *this;
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  offsetMin_ = offsetMin;
  offsetMax_ = offsetMax;
  // A row's shape sets its height and width in its list: the list reads its rows again.
  if (HasObject())
    if (SceneObject* parent = Object().Parent())
      if (auto* list = parent->GetComponent<VerticalList>()) list->layoutRows.shapesMoved = true;
  return *this;
}

UiRect& UiRect::SetBox(float x, float y, float w, float h) { return SetShape({0, 0}, {0, 0}, {x, y}, {x + w, y + h}); }

UiRect& UiRect::Fill(float margin) { return SetShape({0, 0}, {1, 1}, {margin, margin}, {-margin, -margin}); }

UiRect& UiRect::SetAnchored(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
  // Pivot (0.5, 0), pos (0, 20) and size (200, 60) give offsets (-100, 20) and (100, 80).
  const Vec2 min{pos.x - pivot.x * size.x, pos.y - pivot.y * size.y};
  return SetShape(anchor, anchor, min, {min.x + size.x, min.y + size.y});
}

UiRect& UiRect::SetRow(float y, float h, float left, float right) {
  return SetShape({0, 0}, {1, 0}, {left, y}, {-right, y + h});
}

}  // namespace engine
