#pragma once
// Vertical lists: lay out their shown children top to bottom, in sibling order, and scroll.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;
class UiRect;

/// What the layout pass found among a list's children on its last pass: the shown ones,
/// the shape of each row's box and where it put it. The next pass reads the rows' boxes
/// again only when one of them said its shape changed (shapesMoved), instead of walking
/// the rows' objects, and writes only the boxes that move. Kept by the list; a copy of the
/// list starts without it.
struct ListRows {
  struct Row {
    SceneObject* object = nullptr;
    UiRect* box = nullptr;  ///< null: not a row (laid out over the whole list)
    Vec2 shape[4];          ///< the box's anchors and offsets when last read
    float height = 0;
    Rect placed;  ///< what the pass last wrote into the box
    Rect clip;
    bool culled = false;
    bool written = false;
  };
  std::vector<Row> rows;
  uint64_t childrenVersion = 0;
  bool valid = false;
  bool shapesMoved = true;  ///< set by a row's UiRect when its shape changes
  float spacing = 0, paddingTop = 0;
  float end = 0;  ///< the bottom of the last row, from the top of the content
  // What the last placement depended on, and the rows it did not cull (with the children
  // that are not rows): while none of it moves, only those are laid out again.
  Rect box, clip;
  float scroll = 0, paddingLeft = 0, paddingRight = 0;
  bool whole = false, placed = false;
  std::vector<uint32_t> live;

  ListRows() = default;
  ListRows(const ListRows&) {}
  ListRows& operator=(const ListRows&) {
    rows.clear();
    live.clear();
    valid = placed = false;
    shapesMoved = true;
    return *this;
  }
};

/// A list box. Each shown child with a UiRect is placed below the previous one, with
/// its own design height (DesignHeight) and the list's width less the padding; hidden
/// children take no room. The list shows a window of its content, moved by `scroll`
/// (pixels from the top, kept between 0 and the overflow by the layout pass).
class VerticalList : public Cloneable<VerticalList> {
 public:
  /// Looked up by index on its object (GetComponent of exactly this type).
  using BuiltInType = VerticalList;
  static constexpr BuiltIn kBuiltIn = BuiltIn::List;
  BuiltIn Kind() const override { return kBuiltIn; }
  bool NeedsFrames() const override { return false; }

  float spacing = 8;
  float paddingTop = 0;
  float paddingBottom = 0;
  float paddingLeft = 0;
  float paddingRight = 0;
  float scroll = 0;
  bool scrollable = true;

  /// Moves the window by dy pixels (positive: further down the list).
  void ScrollBy(float dy) {
    if (scrollable) scroll += dy;
  }
  /// Height of all shown children with spacing and padding, from the last layout pass.
  float ContentHeight() const { return contentHeight; }
  /// How far the content can scroll, from the last layout pass.
  float MaxScroll() const { return maxScroll; }

  float contentHeight = 0;  ///< written by the layout pass
  float maxScroll = 0;      ///< written by the layout pass
  ListRows layoutRows;      ///< kept by the layout pass
};

}  // namespace engine
