#pragma once
// Small value types shared by the whole engine: points and colours.

#include <cmath>

namespace engine {

/// A 2D point or vector. UI positions are logical pixels (y grows downwards); world
/// positions are world units (y grows upwards).
struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// Length of v, in single precision.
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
/// Distance between two points.
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

/// Four single-precision channels. Arithmetic works on all four, alpha included, one
/// channel at a time in single precision.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend Color operator*(float s, Color c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
  friend bool operator==(Color x, Color y) = default;
};

/// An axis-aligned rectangle in logical pixels: left, top, width, height.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(Rect a, Rect b) = default;
};

}  // namespace engine
