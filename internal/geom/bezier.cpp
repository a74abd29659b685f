#include "internal/geom/bezier.h"

#include <cmath>
#include <cstdint>

namespace lq::geom {
namespace {

constexpr int kSimpsonIntervals = 16;
constexpr double kSimpsonStep = 0.0625;  // 1 / kSimpsonIntervals
constexpr std::int64_t kMinCurvePieces = 2;
constexpr std::int64_t kMaxCurvePieces = 500;

// Speed |B'(t)| of the curve at t.
double speedAt(Vec2 p0, Vec2 c, Vec2 p1, double t) {
  const double u = 1 - t;
  const double startWeight = u + u;
  const double endWeight = t + t;
  const double x = (c.X - p0.X) * startWeight + (p1.X - c.X) * endWeight;
  const double y = (c.Y - p0.Y) * startWeight + (p1.Y - c.Y) * endWeight;
  return std::sqrt(x * x + y * y);
}

// ceil(length / maxSegLen) within [2, 500]. Comparing in floating point
// first keeps NaN and huge quotients (a zero or non-finite maximum) away from
// the integer conversion: NaN and negatives give the minimum, infinity the
// maximum.
std::int64_t curvePieces(double length, double maxSegLen) {
  const double pieces = std::ceil(length / maxSegLen);
  if (!(pieces >= kMinCurvePieces)) return kMinCurvePieces;
  if (pieces >= kMaxCurvePieces) return kMaxCurvePieces;
  return static_cast<std::int64_t>(pieces);
}

void appendQuadBezier(std::vector<Vec2>& out, Vec2 p0, Vec2 c, Vec2 p1, std::int64_t pieces) {
  for (std::int64_t i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(pieces);
    const double u = 1 - t;
    const double w = (u + u) * t;
    const double uu = u * u;
    const double tt = t * t;
    out.push_back({(uu * p0.X + w * c.X) + tt * p1.X, (uu * p0.Y + w * c.Y) + tt * p1.Y});
  }
}

Vec2 position(const data::PathPoint& p) { return {p.X, p.Y}; }

}  // namespace

double QuadBezierLength(Vec2 p0, Vec2 c, Vec2 p1) {
  double sum = speedAt(p0, c, p1, 0) + speedAt(p0, c, p1, 1);
  for (int i = 1; i < kSimpsonIntervals; ++i) {
    const double f = speedAt(p0, c, p1, static_cast<double>(i) * kSimpsonStep);
    sum = sum + (i % 2 == 1 ? 4 * f : 2 * f);
  }
  return kSimpsonStep * sum / 3;
}

std::vector<Vec2> TessellateQuadBezier(Vec2 p0, Vec2 c, Vec2 p1, double maxSegLen) {
  const std::int64_t pieces = curvePieces(QuadBezierLength(p0, c, p1), maxSegLen);
  std::vector<Vec2> out;
  out.reserve(static_cast<std::size_t>(pieces));
  appendQuadBezier(out, p0, c, p1, pieces);
  return out;
}

std::vector<Vec2> TessellatePath(std::span<const data::PathPoint> points, double maxSegLen) {
  std::vector<Vec2> out;
  if (points.empty()) return out;
  out.reserve(points.size() * 4);
  out.push_back(position(points[0]));
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const data::PathPoint& from = points[i];
    const data::PathPoint& to = points[i + 1];
    if (from.Seg == data::SegQuad) {
      const Vec2 p0 = position(from);
      const Vec2 c{from.CX, from.CY};
      const Vec2 p1 = position(to);
      appendQuadBezier(out, p0, c, p1, curvePieces(QuadBezierLength(p0, c, p1), maxSegLen));
    } else {
      out.push_back(position(to));
    }
  }
  return out;
}

}  // namespace lq::geom
