// Curved routes: the arc length of a quadratic Bézier curve, and the
// conversion of an authored route (straight and curved segments) into the
// polyline that enemies walk. Runs at stage entry and for the hub's mini-map,
// never per tick.
#pragma once

#include <span>
#include <vector>

#include "internal/data/levels.h"
#include "internal/geom/geom.h"

namespace lq::geom {

// Approximate arc length of the curve from p0 to p1 with control point c.
double QuadBezierLength(Vec2 p0, Vec2 c, Vec2 p1);

// Points along the curve from p0 to p1, each piece at most maxSegLen long as
// far as the length estimate goes, but never fewer than 2 nor more than 500
// pieces. p0 is left out; the last point is exactly p1.
std::vector<Vec2> TessellateQuadBezier(Vec2 p0, Vec2 c, Vec2 p1, double maxSegLen);

// The whole route as a polyline: every route point once, in order, with the
// inner points of each curved segment between its ends.
std::vector<Vec2> TessellatePath(std::span<const data::PathPoint> points, double maxSegLen);

}  // namespace lq::geom
