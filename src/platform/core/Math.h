/*
 * Small value types for positions, rectangles and colours, with the arithmetic and rotation used
 * on them. Equality compares floats exactly, so results of calculations may differ where they look
 * the same.
 */
#pragma once
#include <cmath>

namespace Brennik::Platform {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  static Vector3 one() { return {1, 1, 1}; }
};

struct Color {
  // A default colour is opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// An axis-aligned rectangle; y grows downwards in screen space and upwards in world and canvas space.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  // All four edges count as inside, so a point on the shared edge of two adjoining rectangles is
  // in both. A negative width or height contains nothing.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

struct Vector2Int {
  int x = 0, y = 0;
  friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

inline constexpr float kPi = 3.14159265358979323846f;

// Rotates p by degrees (counter-clockwise, y up) about the origin.
inline Vector2 Rotate(Vector2 p, float degrees) {
  // std::cos and std::sin take radians, so 90 degrees becomes about 1.571.
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  // (1, 0) turned by 90 degrees gives about (0, 1); rounding can leave a tiny x instead of an
  // exact 0.
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace Brennik::Platform
