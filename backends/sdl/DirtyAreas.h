#pragma once
// Which parts of the screen changed between two frames, so that a renderer that keeps
// its picture (SDL's software one) redraws only those.

#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace engine::sdl {

/// A drawn item: a fingerprint of its look and the screen box it reached (logical pixels).
struct DrawnItem {
  uint64_t look = 0;
  Rect bounds;
};

/// The boxes to redraw to turn the picture of `before` into that of `now`: where an item
/// changed, came or went (its old and new boxes). Lists of the same length are compared
/// item by item; otherwise everything between their common start and common end counts
/// as changed. Empty when the frames look the same.
std::vector<Rect> ChangedAreas(const std::vector<DrawnItem>& before, const std::vector<DrawnItem>& now);

/// Joins boxes that overlap (or nearly touch) until none does; with more than maxAreas
/// left, they become the one box around them all.
void MergeAreas(std::vector<Rect>& areas, size_t maxAreas);

/// Total area of the boxes (overlaps counted twice).
float AreaOf(const std::vector<Rect>& areas);

}  // namespace engine::sdl
