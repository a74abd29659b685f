// The small geometry of paths, stroking and flattening, in single precision
// as the path model stores it.
#pragma once

namespace engine::vector {

struct vec2;

struct point {
  float x = 0;
  float y = 0;

  point add(vec2 v) const;
  friend bool operator==(const point&, const point&) = default;
};

struct vec2 {
  float x = 0;
  float y = 0;

  // The unit vector; (NaN, NaN) for a zero-length one.
  vec2 norm() const;
  vec2 perp() const { return {-y, x}; }
  vec2 inv() const { return {-x, -y}; }
  vec2 mul(float s) const { return {x * s, y * s}; }
  friend bool operator==(const vec2&, const vec2&) = default;
};

inline point point::add(vec2 v) const { return {x + v.x, y + v.y}; }
inline vec2 operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
inline vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }

// Neither NaN nor infinite, tested on the value widened to double.
bool isFinite(float v);
bool isFinite(point p);

// Whether (x, y) lies within the allowance of the infinite line through the
// two points (of the point itself when they coincide); false with any NaN.
bool isPointCloseToSegment(float x, float y, float x0, float y0, float x1, float y1, float allowance);

// Where the line through the first two points crosses the line through the
// last two; (NaN, NaN) when they are parallel or nearly so.
point crossingPointForTwoLines(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

}  // namespace engine::vector
