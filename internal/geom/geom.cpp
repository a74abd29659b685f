#include "internal/geom/geom.h"

namespace lq::geom {

std::pair<double, Vec2> ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b.Sub(a);
  const double lenSq = d.X * d.X + d.Y * d.Y;
  if (lenSq == 0) return {p.Distance(a), a};
  double t = ((p.X - a.X) * d.X + (p.Y - a.Y) * d.Y) / lenSq;
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  const Vec2 q{a.X + d.X * t, a.Y + d.Y * t};
  return {p.Distance(q), q};
}

double DistToSegment(Vec2 p, Vec2 a, Vec2 b) { return ClosestPointOnSegment(p, a, b).first; }

}  // namespace lq::geom
