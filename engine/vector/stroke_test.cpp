#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "engine/vector/path.h"

namespace engine::vector {
namespace {

// The outline's points: the start, then each operation's end.
std::vector<point> outlineOf(const subPath& s) {
  std::vector<point> out = {s.start};
  for (std::size_t i = 0; i < s.ops.size(); ++i) out.push_back(s.endAtOp(i));
  return out;
}

Path stroked(Path& src, StrokeOptions options) {
  Path out;
  AddStrokeOptions o{options, {}};
  out.AddStroke(src, &o);
  return out;
}

Path segment() {
  Path p;
  p.MoveTo(0, 0);
  p.LineTo(10, 0);
  return p;
}

TEST(VectorStroke, ButtAndSquareCapsOfOneSegment) {
  Path src = segment();
  Path butt = stroked(src, {.Width = 2, .LineCap = LineCapButt});
  ASSERT_EQ(butt.subPathCount(), 1u);
  EXPECT_TRUE(butt.subPathAt(0).closed);
  EXPECT_EQ(outlineOf(butt.subPathAt(0)), (std::vector<point>{{0, 1}, {10, 1}, {10, -1}, {0, -1}, {0, 1}}));

  Path square = stroked(src, {.Width = 2, .LineCap = LineCapSquare});
  EXPECT_EQ(outlineOf(square.subPathAt(0)),
            (std::vector<point>{{0, 1}, {10, 1}, {11, 1}, {11, -1}, {10, -1}, {0, -1}, {-1, -1}, {-1, 1}, {0, 1}}));

  Path round = stroked(src, {.Width = 2, .LineCap = LineCapRound});
  for (point e : outlineOf(round.subPathAt(0))) {
    if (e.x > 10) {
      EXPECT_NEAR(std::hypot(e.x - 10, e.y), 1, 1e-3);
    }
    if (e.x < 0) {
      EXPECT_NEAR(std::hypot(e.x, e.y), 1, 1e-3);
    }
  }
  bool tip = false;
  for (point e : outlineOf(round.subPathAt(0))) tip = tip || (std::fabs(e.x - 11) < 1e-3f && std::fabs(e.y) < 1e-3f);
  EXPECT_TRUE(tip) << "the round cap passes its tip";

  Path odd = stroked(src, {.Width = 2, .LineCap = static_cast<LineCap>(7)});
  EXPECT_EQ(outlineOf(odd.subPathAt(0)), (std::vector<point>{{0, 1}, {10, 1}, {0, -1}, {0, 1}}))
      << "an unknown cap adds no points: the sides meet straight, the outline still closes";
}

TEST(VectorStroke, NothingHappensWithoutAWidth) {
  Path src;
  src.MoveTo(0, 0);
  src.LineTo(0, 0.0f);
  src.LineTo(5, 0);
  src.LineTo(5, 0);
  Path out;
  out.AddStroke(src, nullptr);
  AddStrokeOptions zero;
  out.AddStroke(src, &zero);
  EXPECT_EQ(out.subPathCount(), 0u);
}

// A right angle turning away from the offset side: (0, 0) -> (10, 0) -> (10, -10).
Path corner() {
  Path p;
  p.MoveTo(0, 0);
  p.LineTo(10, 0);
  p.LineTo(10, -10);
  return p;
}

bool hasPoint(const Path& p, point want) {
  for (point e : outlineOf(p.subPathAt(0))) {
    if (std::fabs(e.x - want.x) < 1e-4f && std::fabs(e.y - want.y) < 1e-4f) return true;
  }
  return false;
}

TEST(VectorStroke, MiterLimitDecidesBetweenMiterAndBevel) {
  Path src = corner();
  Path bevel = stroked(src, {.Width = 2, .LineJoin = LineJoinMiter, .MiterLimit = 1.4f});
  Path miter = stroked(src, {.Width = 2, .LineJoin = LineJoinMiter, .MiterLimit = 1.5f});
  Path zero = stroked(src, {.Width = 2, .LineJoin = LineJoinMiter});
  EXPECT_FALSE(hasPoint(bevel, {11, 1})) << "the ratio is the square root of 2";
  EXPECT_TRUE(hasPoint(miter, {11, 1}));
  EXPECT_FALSE(hasPoint(zero, {11, 1}));
  EXPECT_EQ(outlineOf(miter.subPathAt(0)).size(), outlineOf(bevel.subPathAt(0)).size() + 1);
}

TEST(VectorStroke, AClosedSquareGivesTwoOppositeRings) {
  Path square;
  square.MoveTo(0, 0);
  square.LineTo(10, 0);
  square.LineTo(10, 10);
  square.LineTo(0, 10);
  square.Close();
  Path out = stroked(square, {.Width = 2, .LineCap = LineCapSquare, .LineJoin = LineJoinBevel});
  ASSERT_EQ(out.subPathCount(), 2u);
  auto signedArea = [](const subPath& s) {
    std::vector<point> pts = outlineOf(s);
    double area = 0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) area += pts[i].x * pts[i + 1].y - pts[i + 1].x * pts[i].y;
    return area;
  };
  EXPECT_TRUE(out.subPathAt(0).closed && out.subPathAt(1).closed);
  EXPECT_LT(signedArea(out.subPathAt(0)) * signedArea(out.subPathAt(1)), 0) << "opposite directions";
  for (std::size_t i = 0; i < 2; ++i) {
    for (point e : outlineOf(out.subPathAt(i))) {
      EXPECT_GE(e.x, -1);
      EXPECT_LE(e.x, 11) << "no cap points";
    }
  }
}

TEST(VectorStroke, UTurnsAndStraightRuns) {
  Path back;
  back.MoveTo(0, 0);
  back.LineTo(10, 0);
  back.LineTo(0, 0);
  Path bevel = stroked(back, {.Width = 2, .LineJoin = LineJoinMiter, .MiterLimit = 100});
  EXPECT_FALSE(hasPoint(bevel, {11, 0})) << "a U-turn's miter is a bevel";
  Path round = stroked(back, {.Width = 2, .LineJoin = LineJoinRound});
  EXPECT_TRUE(hasPoint(round, {11, 0})) << "a round U-turn is a half circle through p + r d0";

  Path straight;
  straight.MoveTo(0, 0);
  straight.LineTo(5, 0);
  straight.LineTo(10, 0);
  Path out = stroked(straight, {.Width = 2});
  EXPECT_EQ(outlineOf(out.subPathAt(0)).size(), 7u) << "equal directions add no joint points";
}

TEST(VectorStroke, TransformsOnlyWhatItAppendsAndNormalisesTheSource) {
  Path src = segment();
  src.LineTo(10, 0);
  Path out;
  out.MoveTo(100, 100);
  out.LineTo(200, 100);
  AddStrokeOptions o{{.Width = 2}, {}};
  o.GeoM.Scale(2, 2);
  out.AddStroke(src, &o);
  ASSERT_EQ(out.subPathCount(), 2u);
  EXPECT_EQ(out.subPathAt(0).start, (point{100, 100}));
  EXPECT_EQ(outlineOf(out.subPathAt(1)), (std::vector<point>{{0, 2}, {20, 2}, {20, -2}, {0, -2}, {0, 2}}));

  Path self = segment();
  AddStrokeOptions plain{{.Width = 2}, {}};
  self.AddStroke(self, &plain);
  EXPECT_EQ(self.subPathCount(), 2u) << "only the sub-paths it had are stroked, once";
}

TEST(VectorStroke, ACurveOnItsChordIsOffsetAsALine) {
  Path src;
  src.MoveTo(0, 0);
  src.QuadTo(20, 0, 10, 0);
  Path out = stroked(src, {.Width = 2});
  EXPECT_EQ(outlineOf(out.subPathAt(0)), (std::vector<point>{{0, 1}, {10, 1}, {10, -1}, {0, -1}, {0, 1}}));

  Path bend;
  bend.MoveTo(0, 0);
  bend.QuadTo(50, 80, 100, 0);
  Path curved = stroked(bend, {.Width = 10});
  for (std::size_t i = 0; i < curved.subPathAt(0).ops.size(); ++i) {
    EXPECT_TRUE(std::isfinite(curved.subPathAt(0).endAtOp(i).x));
  }
}

TEST(VectorStroke, AReservedReceiverStrokesWithoutAllocating) {
  Path route;
  route.Reserve(1, 64);
  Path outline;
  outline.Reserve(2, 64 * 40 + 8);
  AddStrokeOptions o{{.Width = 6, .LineCap = LineCapRound, .LineJoin = LineJoinRound}, {}};
  auto frame = [&] {
    route.Reset();
    route.MoveTo(0, 0);
    for (int i = 1; i < 40; ++i) route.LineTo(static_cast<float>(i * 20), static_cast<float>((i % 2) * 30));
    outline.Reset();
    outline.AddStroke(route, &o);
  };
  frame();
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(probe.Count(), 0u);
}

}  // namespace
}  // namespace engine::vector
