/*
 * Builds convex outlines as point lists, cuts them for partial fills, and does the rectangle
 * arithmetic used for clips and changed areas. An outline goes from a builder through a linear
 * cut, which gives another outline, or through RadialFan, which gives triangle-fan points;
 * RotateAround can then turn the points in place. The functions share no changing state, and the
 * cuts rely on the outline being convex.
 */
#include "backends/sdl/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Where the ray from c along dir leaves the convex outline.
Vec2 rayExit(const Polygon& poly, Vec2 c, Vec2 dir) {
  float best = 0;
  bool found = false;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    const Vec2 e = b - a;
    // Solves c + dir * t = a + e * s for the distance t along the ray and the place s on the edge.
    // A value near zero means the two are parallel and have no single crossing.
    const float den = cross(dir, e);
    if (std::fabs(den) < 1e-9f) continue;
    const float t = cross(a - c, e) / den;
    const float s = cross(a - c, dir) / den;
    // The small slack on s keeps a ray through a corner from slipping between two edges. The
    // farthest hit wins, so a centre lying on the outline still finds the far side; without a hit
    // the result is c itself.
    if (t >= 0 && s >= -1e-4f && s <= 1 + 1e-4f && (!found || t > best)) {
      best = t;
      found = true;
    }
  }
  return c + dir * best;
}

}  // namespace

Polygon RectOutline(Rect r) { return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}; }

Polygon RoundedRectOutline(Rect r, float radius, int segmentsPerCorner) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  if (radius <= 0.01f || segmentsPerCorner < 1) return RectOutline(r);
  Polygon out;
  out.reserve(static_cast<size_t>(4 * (segmentsPerCorner + 1)));
  // Corner centres clockwise from the top-left; each arc turns a quarter, clockwise.
  const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                           {r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius}};
  for (int k = 0; k < 4; ++k) {
    // With y down, the first arc runs from the left edge (angle pi) up to the top edge (3 pi / 2).
    // Both ends of each arc are included, so 8 segments give 9 points per corner, 36 in all.
    const float start = kPi + static_cast<float>(k) * kPi / 2;
    for (int i = 0; i <= segmentsPerCorner; ++i) {
      const float a = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
      out.push_back({centres[k].x + radius * std::cos(a), centres[k].y + radius * std::sin(a)});
    }
  }
  return out;
}

Polygon EllipseOutline(Rect r, int segments) {
  Polygon out;
  const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({c.x + r.w / 2 * std::cos(a), c.y + r.h / 2 * std::sin(a)});
  }
  return out;
}

Polygon ClipHalfPlane(const Polygon& poly, Vec2 point, Vec2 inward) {
  Polygon out;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    // These are signed distances scaled by the length of inward, which need not be 1 because only
    // their sign and ratio matter.
    const float da = dot(a - point, inward), db = dot(b - point, inward);
    if (da >= 0) out.push_back(a);
    // The edge crosses the line, so the crossing point is added: distances 3 and -1 put it 3 / 4
    // of the way from a to b. Adding it in edge order keeps the outline's direction.
    if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

Polygon ClipLinearFill(const Polygon& poly, Rect box, bool horizontal, int origin, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  if (amount >= 1) return poly;
  // The cut is placed by box, not by the outline's own extent. For x 100, width 200 and amount
  // 0.25, origin 0 keeps x up to 150 and origin 1 keeps x from 250.
  if (horizontal) {
    if (origin == 1) return ClipHalfPlane(poly, {box.x + box.w * (1 - amount), 0}, {1, 0});
    return ClipHalfPlane(poly, {box.x + box.w * amount, 0}, {-1, 0});
  }
  if (origin == 1) return ClipHalfPlane(poly, {0, box.y + box.h * amount}, {0, -1});
  return ClipHalfPlane(poly, {0, box.y + box.h * (1 - amount)}, {0, 1});
}

std::vector<Vec2> RadialFan(const Polygon& outline, Vec2 center, int origin, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || outline.size() < 3) return {};
  // Screen angles grow clockwise (y is down): right 0, bottom pi/2, left pi, top 3pi/2.
  static const float starts[4] = {kPi / 2, 0, 3 * kPi / 2, kPi};
  const float start = starts[std::clamp(origin, 0, 3)];
  const float sweep = 2 * kPi * amount;
  // The angle from the start direction, brought into 0 to 2 pi, so that sorting by it follows the
  // clockwise sweep even past the point where atan2 jumps.
  auto offset = [&](Vec2 p) {
    float a = std::atan2(p.y - center.y, p.x - center.x) - start;
    while (a < 0) a += 2 * kPi;
    while (a >= 2 * kPi) a -= 2 * kPi;
    return a;
  };
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 v : outline) {
    const float a = offset(v);
    // Corners at either end of the sweep are left out, since the two ray exits add those points
    // themselves.
    if (a > 1e-5f && a < sweep - 1e-5f) corners.push_back({a, v});
  }
  std::sort(corners.begin(), corners.end(), [](auto& x, auto& y) { return x.first < y.first; });
  std::vector<Vec2> fan{center, rayExit(outline, center, {std::cos(start), std::sin(start)})};
  for (auto& [a, v] : corners) fan.push_back(v);
  // A quarter from the top of a square gives four points: centre, middle of the top, top right
  // corner, middle of the right side. A full turn ends where it began, which closes the fan.
  fan.push_back(rayExit(outline, center, {std::cos(start + sweep), std::sin(start + sweep)}));
  return fan;
}

void RotateAround(std::vector<Vec2>& points, Vec2 pivot, float degreesClockwise) {
  if (degreesClockwise == 0) return;
  const float a = degreesClockwise * kPi / 180;
  const float c = std::cos(a), s = std::sin(a);
  for (Vec2& p : points) {
    const Vec2 d = p - pivot;
    // With y down, the usual rotation formula turns clockwise on screen: at 90 degrees a point
    // right of the pivot moves below it.
    p = {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
  }
}

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Union(Rect a, Rect b) {
  // An empty rectangle is passed over, or its position alone would stretch the result.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

bool IsEmpty(Rect r) { return r.w <= 0 || r.h <= 0; }

Rect TurnedBounds(Rect r, Vec2 pivot, float degreesClockwise) {
  if (degreesClockwise == 0) return r;
  // The turned corners bound the whole box: 40 by 20 at the origin, turned 90 degrees around (20,
  // 10), gives x 10 to 30 and y -10 to 30.
  std::vector<Vec2> corners = RectOutline(r);
  RotateAround(corners, pivot, degreesClockwise);
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::sdl
