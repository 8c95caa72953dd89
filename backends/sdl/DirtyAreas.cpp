/*
 * Finds the boxes that differ between two lists of drawn items and reduces them to a few areas to
 * redraw. ChangedAreas gathers old and new bounds, which may overlap; MergeAreas then joins them
 * in place, and AreaOf sums what it is given. No state is kept between calls.
 */
#include "backends/sdl/DirtyAreas.h"

#include <algorithm>

#include "backends/sdl/Geometry.h"

namespace engine::sdl {
namespace {

void add(std::vector<Rect>& out, Rect r) {
  if (!IsEmpty(r)) out.push_back(r);
}

// Boxes closer than this are joined: two draws cost more than a few pixels drawn twice.
constexpr float kNear = 8;

Rect grown(Rect r) { return {r.x - kNear, r.y - kNear, r.w + 2 * kNear, r.h + 2 * kNear}; }

}  // namespace

std::vector<Rect> ChangedAreas(const std::vector<DrawnItem>& before, const std::vector<DrawnItem>& now) {
  std::vector<Rect> out;
  auto same = [](const DrawnItem& a, const DrawnItem& b) { return a.look == b.look && a.bounds == b.bounds; };
  if (before.size() == now.size()) {
    for (size_t i = 0; i < now.size(); ++i)
      if (!same(before[i], now[i])) {
        add(out, before[i].bounds);
        add(out, now[i].bounds);
      }
    return out;
  }
  // Matching runs are skipped at both ends. The tail stops at the head, so no item is matched
  // twice: going from A A to A A A gives head 2 and tail 0, and the third A is redrawn.
  size_t head = 0;
  while (head < before.size() && head < now.size() && same(before[head], now[head])) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         same(before[before.size() - 1 - tail], now[now.size() - 1 - tail]))
    ++tail;
  for (size_t i = head; i < before.size() - tail; ++i) add(out, before[i].bounds);
  for (size_t i = head; i < now.size() - tail; ++i) add(out, now[i].bounds);
  return out;
}

void MergeAreas(std::vector<Rect>& areas, size_t maxAreas) {
  bool merged = true;
  // A joined box may now reach one that was already passed, so the search starts over after each
  // join. It ends because each join removes a box.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < areas.size() && !merged; ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        if (Overlaps(grown(areas[i]), areas[j])) {
          areas[i] = Union(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
  }
  if (areas.size() > maxAreas) {
    Rect all = areas[0];
    for (const Rect& r : areas) all = Union(all, r);
    areas = {all};
  }
}

float AreaOf(const std::vector<Rect>& areas) {
  float a = 0;
  for (const Rect& r : areas) a += r.w * r.h;
  return a;
}

}  // namespace engine::sdl
