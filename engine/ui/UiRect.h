#pragma once
// Boxes: where a UI object sits inside its parent's box.

#include "engine/scene/Component.h"

namespace engine {

/// A box anchored in the parent's box. Anchors are fractions of the parent box ((0,0)
/// top-left, (1,1) bottom-right); offsets are logical pixels added to the anchored
/// corners. The layout pass writes the resulting screen rectangle into `rect`.
/// The shape is set through the setters only: a row of a list tells its list that it
/// moved, so a long list reads its rows' boxes again only after one of them changed.
class UiRect : public Cloneable<UiRect> {
 public:
  /// Looked up by index on its object (GetComponent of exactly this type).
  using BuiltInType = UiRect;
  static constexpr BuiltIn kBuiltIn = BuiltIn::Box;
  BuiltIn Kind() const override { return kBuiltIn; }
  bool NeedsFrames() const override { return false; }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 OffsetMin() const { return offsetMin_; }
  Vec2 OffsetMax() const { return offsetMax_; }

  /// The whole shape at once.
  UiRect& SetShape(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);
  UiRect& SetAnchors(Vec2 min, Vec2 max) { return SetShape(min, max, offsetMin_, offsetMax_); }
  UiRect& SetOffsets(Vec2 min, Vec2 max) { return SetShape(anchorMin_, anchorMax_, min, max); }
  UiRect& SetOffsetMin(Vec2 v) { return SetShape(anchorMin_, anchorMax_, v, offsetMax_); }
  UiRect& SetOffsetMax(Vec2 v) { return SetShape(anchorMin_, anchorMax_, offsetMin_, v); }
  /// Moves the bottom edge so that the box asks for h (see DesignHeight).
  UiRect& SetDesignHeight(float h) { return SetOffsetMax({offsetMax_.x, offsetMin_.y + h}); }

  /// A fixed box of w x h at (x, y) from the parent's top-left corner.
  UiRect& SetBox(float x, float y, float w, float h);
  /// Stretches over the parent with margin pixels on every side.
  UiRect& Fill(float margin = 0);
  /// A w x h box whose pivot (fractions of the box) sits at anchor (fractions of the
  /// parent) moved by pos pixels. SetAnchored({0.5f,0}, {0.5f,0}, {0,20}, {200,60}): a
  /// 200 x 60 box centred at the top, 20 px down.
  UiRect& SetAnchored(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size);
  /// Stretches horizontally (with left and right margins) at a fixed height h, y from the top.
  UiRect& SetRow(float y, float h, float left = 0, float right = 0);

  /// Height the box asks for when its anchors do not stretch vertically.
  float DesignHeight() const { return offsetMax_.y - offsetMin_.y; }

  /// Screen rectangle from the last layout pass.
  Rect rect;
  /// The part of the screen the object may show in (a scrolling list clips its rows).
  Rect clip;
  /// Set by the last layout pass on a list row far out of view: the boxes of what it holds
  /// were not updated (they are neither drawn nor hit).
  bool culled = false;

 private:
  Vec2 anchorMin_{0, 0};
  Vec2 anchorMax_{1, 1};
  Vec2 offsetMin_{0, 0};
  Vec2 offsetMax_{0, 0};
};

}  // namespace engine
