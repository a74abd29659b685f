#include "engine/vector/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "base/testing/alloc_counter.h"

namespace engine::vector {
namespace {

// Every end point of a path's operations, in order.
std::vector<point> endPoints(const Path& p) {
  std::vector<point> out;
  for (std::size_t i = 0; i < p.subPathCount(); ++i) {
    const subPath& s = p.subPathAt(i);
    for (std::size_t j = 0; j < s.ops.size(); ++j) out.push_back(s.endAtOp(j));
  }
  return out;
}

std::size_t opsOf(const Path& p, opType typ) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < p.subPathCount(); ++i) {
    for (const op& o : p.subPathAt(i).ops) n += o.typ == typ;
  }
  return n;
}

bool near(point a, point b, float eps = 1e-4f) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; }

TEST(VectorPath, BuildingRules) {
  Path p;
  p.LineTo(3, 4);
  ASSERT_EQ(p.subPathCount(), 1u);
  EXPECT_TRUE(p.subPathAt(0).ops.empty()) << "a line on an empty path only begins it";
  EXPECT_EQ(p.subPathAt(0).start, (point{3, 4}));
  p.LineTo(3, 4);
  p.QuadTo(50, 50, 3, 4);
  EXPECT_TRUE(p.subPathAt(0).ops.empty()) << "zero-length segments are never stored";

  Path q;
  q.QuadTo(1, 2, 5, 6);
  EXPECT_EQ(q.subPathAt(0).start, (point{1, 2}));
  ASSERT_EQ(q.subPathAt(0).ops.size(), 1u);

  Path moves;
  moves.MoveTo(1, 1);
  moves.MoveTo(2, 2);
  ASSERT_EQ(moves.subPathCount(), 1u);
  EXPECT_EQ(moves.subPathAt(0).start, (point{2, 2}));

  Path closed;
  closed.Close();
  EXPECT_EQ(closed.subPathCount(), 0u);
  closed.MoveTo(0, 0);
  closed.LineTo(5, 0);
  closed.LineTo(5, 5);
  closed.Close();
  EXPECT_EQ(closed.subPathAt(0).ops.size(), 3u) << "the closing line is stored";
  closed.LineTo(9, 9);
  ASSERT_EQ(closed.subPathCount(), 2u);
  EXPECT_EQ(closed.subPathAt(1).start, (point{0, 0}));
  EXPECT_EQ(closed.subPathAt(1).ops[0].p1, (point{9, 9}));

  Path already;
  already.MoveTo(0, 0);
  already.LineTo(5, 0);
  already.LineTo(0, 0);
  already.Close();
  EXPECT_EQ(already.subPathAt(0).ops.size(), 2u) << "no closing line at the start";
}

TEST(VectorPath, CubicsBecomeQuadratics) {
  Path line;
  line.MoveTo(0, 0);
  line.CubicTo(10, 0, 20, 0, 30, 0);
  EXPECT_EQ(opsOf(line, opTypeQuadTo), 1u) << "an evenly spaced collinear cubic is one curve";

  Path wild;
  wild.MoveTo(0, 0);
  wild.CubicTo(1000, -3000, -2000, 5000, 1, 1);
  EXPECT_LE(opsOf(wild, opTypeQuadTo), 64u);
  EXPECT_GT(opsOf(wild, opTypeQuadTo), 4u);

  Path broken;
  broken.MoveTo(0, 0);
  broken.CubicTo(std::numeric_limits<float>::quiet_NaN(), 0, 20, 0, 30, 0);
  EXPECT_EQ(opsOf(broken, opTypeQuadTo), 1u);

  Path fresh;
  fresh.CubicTo(4, 5, 10, 0, 20, 0);
  EXPECT_EQ(fresh.subPathAt(0).start, (point{4, 5}));
}

TEST(VectorPath, ArcPiecesMeetAtThirdsOfATurn) {
  constexpr float r = 10;
  auto at = [](double angle) {
    return point{static_cast<float>(std::cos(angle) * r), static_cast<float>(std::sin(angle) * r)};
  };
  Path circle;
  circle.Arc(0, 0, r, 0, static_cast<float>(2 * std::numbers::pi), Clockwise);
  std::vector<point> ends = endPoints(circle);
  for (int k = 1; k <= 6; ++k) {
    bool found = false;
    for (point e : ends) found = found || near(e, at(k * std::numbers::pi / 3), 1e-3f);
    EXPECT_TRUE(found) << "a piece ends at " << k << " thirds of pi";
  }
  for (point e : ends) EXPECT_NEAR(std::hypot(e.x, e.y), r, 1e-3);

  Path backwards;
  backwards.Arc(0, 0, r, 0, static_cast<float>(std::numbers::pi / 2), CounterClockwise);
  ends = endPoints(backwards);
  EXPECT_TRUE(near(backwards.subPathAt(0).start, at(0), 1e-3f));
  for (double angle :
       {5 * std::numbers::pi / 3, 4 * std::numbers::pi / 3, std::numbers::pi, 2 * std::numbers::pi / 3}) {
    bool found = false;
    for (point e : ends) found = found || near(e, at(angle), 1e-3f);
    EXPECT_TRUE(found) << "through the angles from 2 pi down, piece end " << angle;
  }
  EXPECT_TRUE(near(ends.back(), at(std::numbers::pi / 2), 1e-3f));

  Path none;
  none.MoveTo(5, 5);
  none.Arc(0, 0, r, 1, 1, Clockwise);
  EXPECT_EQ(opsOf(none, opTypeQuadTo), 0u) << "equal angles store at most the opening line";
}

TEST(VectorPath, ArcToRoundsACorner) {
  Path p;
  p.MoveTo(0, 0);
  p.ArcTo(10, 0, 10, 10, 2);
  const subPath& s = p.subPathAt(0);
  ASSERT_GE(s.ops.size(), 2u);
  EXPECT_EQ(s.ops[0].typ, opTypeLineTo);
  EXPECT_TRUE(near(s.ops[0].p1, {8, 0}));
  EXPECT_TRUE(near(s.endAtOp(s.ops.size() - 1), {10, 2}));
  for (std::size_t i = 1; i < s.ops.size(); ++i) {
    point e = s.endAtOp(i);
    EXPECT_NEAR(std::hypot(e.x - 8, e.y - 2), 2, 1e-3) << "about (8, 2)";
    EXPECT_GE(e.x, 8 - 1e-4f) << "bulging towards the corner";
    EXPECT_LE(e.y, 2 + 1e-4f);
  }

  Path within;
  within.MoveTo(9, 9);
  within.ArcTo(10, 0, 10, 10, 2);
  ASSERT_EQ(within.subPathAt(0).ops.size(), 1u);
  EXPECT_EQ(within.subPathAt(0).ops[0].p1, (point{10, 10}));

  Path zero;
  zero.MoveTo(0, 0);
  zero.ArcTo(10, 0, 10, 10, 0);
  ASSERT_EQ(zero.subPathAt(0).ops.size(), 1u);
  EXPECT_EQ(zero.subPathAt(0).ops[0].p1, (point{10, 0}));
}

TEST(VectorPath, AddPathCopiesAndTransforms) {
  Path src;
  src.MoveTo(1, 1);
  src.LineTo(2, 1);
  src.Close();
  src.MoveTo(7, 7);
  Path copy;
  copy.AddPath(src);
  ASSERT_EQ(copy.subPathCount(), 2u);
  EXPECT_TRUE(copy.subPathAt(0).closed);
  EXPECT_TRUE(copy.subPathAt(1).ops.empty()) << "empty sub-paths are copied too";

  AddPathOptions scale;
  scale.GeoM.Scale(2, 3);
  Path scaled;
  scaled.AddPath(src, &scale);
  EXPECT_EQ(scaled.subPathAt(0).start, (point{2, 3}));
  EXPECT_EQ(scaled.subPathAt(0).ops[0].p1, (point{4, 3}));

  src.AddPath(src);
  EXPECT_EQ(src.subPathCount(), 4u) << "a path appended to itself doubles once";
  EXPECT_EQ(src.subPathAt(2).ops.size(), src.subPathAt(0).ops.size());
}

TEST(VectorPath, BoundsOfLinesAndCurves) {
  Path curve;
  curve.MoveTo(0, 0);
  curve.QuadTo(10, 20, 20, 0);
  EXPECT_EQ(curve.Bounds(), image::Rect(0, 0, 20, 10));

  Path flat;
  flat.MoveTo(0, 5);
  flat.LineTo(10, 5);
  EXPECT_TRUE(flat.Bounds().Empty());
  Path half;
  half.MoveTo(0, 5.5f);
  half.LineTo(10, 5.5f);
  EXPECT_EQ(half.Bounds(), image::Rect(0, 5, 10, 6));

  Path moves;
  moves.MoveTo(3, 3);
  EXPECT_EQ(moves.Bounds(), image::Rectangle{});

  Path mixed = half;
  mixed.MoveTo(0, 0);
  mixed.LineTo(std::numeric_limits<float>::infinity(), 100);
  EXPECT_EQ(mixed.Bounds(), image::Rect(0, 5, 10, 6)) << "the broken sub-path is left out";
  EXPECT_TRUE(mixed.subPathAt(1).isCachedValidValid);
  EXPECT_FALSE(mixed.subPathAt(1).cachedValid);
}

TEST(VectorPath, NormalizeDropsDegenerateSegmentsAndEmptySubPaths) {
  Path p;
  p.MoveTo(0, 0);
  p.QuadTo(0, 0, 10, 0);    // control on the start: a line
  p.QuadTo(20, 0, 15, 0);   // control on the line beyond the end: a line
  p.QuadTo(20, 10, 30, 0);  // a real curve
  p.MoveTo(5, 5);           // left without segments
  p.MoveTo(1, 1);
  p.LineTo(2, 2);
  AddPathOptions squash;
  squash.GeoM.Scale(0, 0);
  Path dot;
  dot.AddPath(p, &squash);
  p.normalize();
  ASSERT_EQ(p.subPathCount(), 2u);
  const subPath& s = p.subPathAt(0);
  ASSERT_EQ(s.ops.size(), 3u);
  EXPECT_EQ(s.ops[0].typ, opTypeLineTo);
  EXPECT_EQ(s.ops[1].typ, opTypeLineTo);
  EXPECT_EQ(s.ops[1].p1, (point{15, 0}));
  EXPECT_EQ(s.ops[2].typ, opTypeQuadTo);
  EXPECT_EQ(p.subPathAt(1).start, (point{1, 1}));

  dot.normalize();
  EXPECT_EQ(dot.subPathCount(), 0u) << "a path squashed onto one point has nothing left";
}

TEST(VectorPath, GeometryHelpers) {
  point parallel = crossingPointForTwoLines(0, 0, 1, 0, 0, 1, 1, 1);
  EXPECT_TRUE(std::isnan(parallel.x) && std::isnan(parallel.y));
  EXPECT_EQ(crossingPointForTwoLines(0, 0, 1, 1, 0, 2, 2, 0), (point{1, 1}));
  vec2 zero = vec2{0, 0}.norm();
  EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y));
  EXPECT_TRUE(isPointCloseToSegment(5, 0.4f, 0, 0, 10, 0, 0.5f));
  EXPECT_TRUE(isPointCloseToSegment(50, 0.4f, 0, 0, 10, 0, 0.5f)) << "the infinite line";
  EXPECT_FALSE(isPointCloseToSegment(5, 0.6f, 0, 0, 10, 0, 0.5f));
  EXPECT_FALSE(isPointCloseToSegment(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 10, 0, 0.5f));
}

TEST(VectorPath, RebuildingToTheSameSizeAllocatesNothing) {
  Path p;
  p.Reserve(4, 64);
  auto build = [&] {
    p.Reset();
    for (int k = 0; k < 4; ++k) {
      p.MoveTo(0, static_cast<float>(k));
      for (int i = 1; i < 60; ++i) p.LineTo(static_cast<float>(i), static_cast<float>(k + i % 3));
    }
  };
  build();
  base::testing::AllocationProbe probe;
  for (int frame = 0; frame < 10; ++frame) build();
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(p.subPathCount(), 4u);
}

}  // namespace
}  // namespace engine::vector
