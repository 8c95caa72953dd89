#pragma once
// Plane geometry for drawing: convex outlines of boxes, rounded boxes and ellipses, cut
// by a fill amount. Screen coordinates (y down); outlines run clockwise on screen.

#include <vector>

#include "engine/scene/Math.h"

namespace engine::sdl {

/// A convex outline, clockwise as seen on screen.
using Polygon = std::vector<Vec2>;

/// The four corners of r, clockwise from the top left.
Polygon RectOutline(Rect r);
/// A box with corners rounded by radius (clamped to half the shorter side).
Polygon RoundedRectOutline(Rect r, float radius, int segmentsPerCorner = 8);
/// The ellipse inscribed in r, as segments straight sides.
Polygon EllipseOutline(Rect r, int segments = 48);

/// The part of poly on the side of the line through point that inward points to.
Polygon ClipHalfPlane(const Polygon& poly, Vec2 point, Vec2 inward);
/// Keeps fraction amount (0..1) of poly within box: from the left (origin 0) or right
/// (1) edge when horizontal, else from the bottom (0) or top (1) edge.
Polygon ClipLinearFill(const Polygon& poly, Rect box, bool horizontal, int origin, float amount);

/// The part of a convex outline swept clockwise around center from the direction of
/// origin (0 bottom, 1 right, 2 top, 3 left) by amount of a full turn, as a triangle fan:
/// center first, then boundary points in order. Empty for amount <= 0.
std::vector<Vec2> RadialFan(const Polygon& outline, Vec2 center, int origin, float amount);

/// Rotates points around pivot by degrees, clockwise on screen.
void RotateAround(std::vector<Vec2>& points, Vec2 pivot, float degreesClockwise);

/// The overlap of two rectangles (zero size when they do not meet).
Rect Intersect(Rect a, Rect b);
/// The smallest rectangle holding both.
Rect Union(Rect a, Rect b);
/// The two share some area (touching edges do not count).
bool Overlaps(Rect a, Rect b);
/// No area at all.
bool IsEmpty(Rect r);
/// The upright box around r turned by degrees around pivot.
Rect TurnedBounds(Rect r, Vec2 pivot, float degreesClockwise);

}  // namespace engine::sdl
