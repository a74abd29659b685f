#include "engine/vector/util.h"

#include <cmath>
#include <limits>

namespace engine::vector {

vec2 vec2::norm() const {
  auto length = static_cast<float>(std::hypot(static_cast<double>(x), static_cast<double>(y)));
  if (length == 0) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan};
  }
  return {x / length, y / length};
}

bool isFinite(float v) { return std::isfinite(static_cast<double>(v)); }
bool isFinite(point p) { return isFinite(p.x) && isFinite(p.y); }

bool isPointCloseToSegment(float x, float y, float x0, float y0, float x1, float y1, float allowance) {
  if (x0 == x1 && y0 == y1) {
    return (x0 - x) * (x0 - x) + (y0 - y) * (y0 - y) <= allowance * allowance;
  }
  float a = y1 - y0;
  float b = -(x1 - x0);
  float c = y0 * (x1 - x0) - x0 * a;
  float d = x * a + y * b + c;
  return d * d <= allowance * allowance * (b * b + a * a);
}

point crossingPointForTwoLines(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
  float a1 = y1 - y0;
  float b1 = -(x1 - x0);
  float c1 = y0 * (x1 - x0) - x0 * (y1 - y0);
  float a2 = y3 - y2;
  float b2 = -(x3 - x2);
  float c2 = y2 * (x3 - x2) - x2 * (y3 - y2);
  float det = a1 * b2 - a2 * b1;
  if (std::fabs(det) < 1e-6f) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan};
  }
  return {(b1 * c2 - b2 * c1) / det, (c1 * a2 - a1 * c2) / det};
}

}  // namespace engine::vector
