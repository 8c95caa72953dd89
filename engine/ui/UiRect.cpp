#include "engine/ui/UiRect.h"

namespace engine {

UiRect& UiRect::SetBox(float x, float y, float w, float h) {
  anchorMin = anchorMax = {0, 0};
  offsetMin = {x, y};
  offsetMax = {x + w, y + h};
  return *this;
}

UiRect& UiRect::Fill(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  offsetMin = {margin, margin};
  offsetMax = {-margin, -margin};
  return *this;
}

UiRect& UiRect::SetAnchored(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
  anchorMin = anchorMax = anchor;
  offsetMin = {pos.x - pivot.x * size.x, pos.y - pivot.y * size.y};
  offsetMax = {offsetMin.x + size.x, offsetMin.y + size.y};
  return *this;
}

UiRect& UiRect::SetRow(float y, float h, float left, float right) {
  anchorMin = {0, 0};
  anchorMax = {1, 0};
  offsetMin = {left, y};
  offsetMax = {-right, y + h};
  return *this;
}

}  // namespace engine
