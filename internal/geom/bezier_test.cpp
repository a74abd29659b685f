#include "internal/geom/bezier.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace lq::geom {
namespace {

using data::PathPoint;
using data::SegQuad;

// The curve's point at t by repeated interpolation, a construction different
// from the one the tessellation uses.
Vec2 deCasteljau(Vec2 p0, Vec2 c, Vec2 p1, double t) {
  return p0.Lerp(c, t).Lerp(c.Lerp(p1, t), t);
}

TEST(QuadBezierLength, StraightCurveMeasuresItsChord) {
  // Control point halfway: the speed is constant, so the estimate is exact.
  EXPECT_EQ(QuadBezierLength({0, 0}, {50, 0}, {100, 0}), 100);
  EXPECT_DOUBLE_EQ(QuadBezierLength({1, 2}, {2.5, 4}, {4, 6}), 5);
  EXPECT_EQ(QuadBezierLength({7, 7}, {7, 7}, {7, 7}), 0);
}

TEST(QuadBezierLength, ApproximatesTheArcOfAParabola) {
  // y = 2x(1 - x/100) from (0,0) to (100,0); its arc length in closed form.
  const double a = 2.0, b = 100.0;
  const double s = std::sqrt(1 + a * a);
  const double exact = b * (s / 2 + std::asinh(a) / (2 * a));
  EXPECT_NEAR(QuadBezierLength({0, 0}, {50, 100}, {100, 0}), exact, exact * 1e-4);
}

TEST(TessellateQuadBezier, PieceCountAndEndPoint) {
  struct Case {
    const char* name;
    Vec2 p0, c, p1;
    double maxSeg;
    std::size_t points;
  };
  const Case cases[] = {
      {"length 100 at 12 rounds up", {0, 0}, {50, 0}, {100, 0}, 12, 9},
      {"length 96 at 12 divides evenly", {0, 0}, {48, 0}, {96, 0}, 12, 8},
      {"short curve still gets 2", {0, 0}, {5, 0}, {10, 0}, 12, 2},
      {"degenerate curve gets 2", {5.5, -3}, {5.5, -3}, {5.5, -3}, 12, 2},
      {"very long curve stops at 500", {0, 0}, {50000, 0}, {100000, 0}, 12, 500},
      {"bent curve", {0.3, 0.7}, {50.1, 100.9}, {100.3, 7.1}, 12, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vec2> pts = TessellateQuadBezier(c.p0, c.c, c.p1, c.maxSeg);
    ASSERT_EQ(pts.size(), c.points);
    EXPECT_EQ(pts.back(), c.p1);  // exactly, not approximately
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const double t = static_cast<double>(i + 1) / static_cast<double>(pts.size());
      const Vec2 want = deCasteljau(c.p0, c.c, c.p1, t);
      EXPECT_NEAR(pts[i].X, want.X, 1e-9) << "point " << i;
      EXPECT_NEAR(pts[i].Y, want.Y, 1e-9) << "point " << i;
    }
  }
}

TEST(TessellateQuadBezier, DegenerateCurveRepeatsTheEndPoint) {
  const Vec2 p{5.5, -3};
  EXPECT_EQ(TessellateQuadBezier(p, p, p, 12), (std::vector<Vec2>{p, p}));
}

TEST(TessellateQuadBezier, UnusableMaximumStaysWithinPieceLimits) {
  const Vec2 p0{0, 0}, c{50, 100}, p1{100, 0};
  EXPECT_EQ(TessellateQuadBezier(p0, c, p1, 0).size(), 500u);
  EXPECT_EQ(TessellateQuadBezier(p0, c, p1, -12).size(), 2u);
  EXPECT_EQ(TessellateQuadBezier(p0, c, p1, INFINITY).size(), 2u);
  EXPECT_EQ(TessellateQuadBezier(p0, c, p1, NAN).size(), 2u);
  EXPECT_EQ(TessellateQuadBezier(p0, p0, p0, 0).size(), 2u);  // 0 / 0
}

TEST(TessellatePath, Routes) {
  const PathPoint curveStart{.X = 0, .Y = 0, .Seg = SegQuad, .CX = 50, .CY = 0};
  struct Case {
    const char* name;
    std::vector<PathPoint> route;
    std::vector<Vec2> want;
  };
  const std::vector<Vec2> straightCurve = TessellateQuadBezier({0, 0}, {50, 0}, {100, 0}, 12);
  std::vector<Vec2> curveThenStraight{{0, 0}};
  curveThenStraight.insert(curveThenStraight.end(), straightCurve.begin(), straightCurve.end());
  curveThenStraight.push_back({100, 80});

  const Case cases[] = {
      {"empty route", {}, {}},
      {"one point", {{.X = 4, .Y = 9}}, {{4, 9}}},
      {"straight route of three points",
       {{.X = 0, .Y = 0}, {.X = 100, .Y = 0}, {.X = 100, .Y = 80}},
       {{0, 0}, {100, 0}, {100, 80}}},
      {"curve flag on the last point changes nothing",
       {{.X = 0, .Y = 0}, {.X = 100, .Y = 0}, {.X = 100, .Y = 80, .Seg = SegQuad, .CX = 9, .CY = 9}},
       {{0, 0}, {100, 0}, {100, 80}}},
      {"control point of a straight segment is ignored",
       {{.X = 0, .Y = 0, .CX = 50, .CY = 50}, {.X = 100, .Y = 0}},
       {{0, 0}, {100, 0}}},
      {"curve then straight", {curveStart, {.X = 100, .Y = 0}, {.X = 100, .Y = 80}},
       curveThenStraight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TessellatePath(c.route, 12), c.want);
  }
}

}  // namespace
}  // namespace lq::geom
