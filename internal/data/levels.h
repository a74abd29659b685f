// Level layouts: the routes enemies walk, the cores they walk to, and the
// purse and lives a stage starts with.
#pragma once

#include <cstdint>

namespace lq::data {

// Kind of the segment that starts at a route point: 1 is a quadratic curve
// through the point's control point, anything else a straight line.
using SegType = std::uint8_t;
inline constexpr SegType SegStraight = 0;
inline constexpr SegType SegQuad = 1;

// One point of an enemy route, in reference pixels.
struct PathPoint {
  double X = 0;
  double Y = 0;
  SegType Seg = SegStraight;
  double CX = 0;  // control point of the curve that starts here (Seg == SegQuad)
  double CY = 0;
};

}  // namespace lq::data
