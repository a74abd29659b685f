#include "internal/geom/geom.h"

#include <gtest/gtest.h>

namespace lq::geom {
namespace {

TEST(Vec2, ArithmeticKeepsComponentsApart) {
  const Vec2 a{3, -4};
  const Vec2 b{0.5, 2};
  EXPECT_EQ(a.Add(b), (Vec2{3.5, -2}));
  EXPECT_EQ(a.Sub(b), (Vec2{2.5, -6}));
  EXPECT_EQ(a.Scale(-2), (Vec2{-6, 8}));
  EXPECT_EQ(a.LengthSq(), 25);
  EXPECT_EQ(a.Length(), 5);
  EXPECT_EQ(a.DistanceSq(b), 2.5 * 2.5 + 6 * 6);
  EXPECT_EQ(Vec2{}.Distance(a), 5);
}

TEST(Vec2, LerpIsNotClamped) {
  const Vec2 a{10, 20};
  const Vec2 b{20, 0};
  EXPECT_EQ(a.Lerp(b, 0), a);
  EXPECT_EQ(a.Lerp(b, 1), b);
  EXPECT_EQ(a.Lerp(b, 0.5), (Vec2{15, 10}));
  EXPECT_EQ(a.Lerp(b, 2), (Vec2{30, -20}));
  EXPECT_EQ(a.Lerp(b, -1), (Vec2{0, 40}));
}

TEST(Vec2, Normalize) {
  struct Case {
    Vec2 in;
    Vec2 want;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{3, 4}, {0.6, 0.8}},
      {{-5, 0}, {-1, 0}},
      {{0, 1e-300}, {0, 0}},  // the squared length underflows to exactly 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.in.X << ", " << c.in.Y << ")");
    const Vec2 got = c.in.Normalize();
    EXPECT_DOUBLE_EQ(got.X, c.want.X);
    EXPECT_DOUBLE_EQ(got.Y, c.want.Y);
  }
}

TEST(Segment, ClosestPointAndDistance) {
  struct Case {
    const char* name;
    Vec2 p, a, b;
    double dist;
    Vec2 closest;
  };
  const Case cases[] = {
      {"projection before a", {-3, 4}, {0, 0}, {10, 0}, 5, {0, 0}},
      {"projection beyond b", {13, -4}, {0, 0}, {10, 0}, 5, {10, 0}},
      {"projection inside", {4, 3}, {0, 0}, {10, 0}, 3, {4, 0}},
      {"on the segment", {2, 2}, {0, 0}, {4, 4}, 0, {2, 2}},
      {"zero-length segment", {4, 5}, {1, 1}, {1, 1}, 5, {1, 1}},
      {"reversed diagonal", {0, 10}, {10, 0}, {0, 0}, 10, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [dist, closest] = ClosestPointOnSegment(c.p, c.a, c.b);
    EXPECT_DOUBLE_EQ(dist, c.dist);
    EXPECT_DOUBLE_EQ(closest.X, c.closest.X);
    EXPECT_DOUBLE_EQ(closest.Y, c.closest.Y);
    EXPECT_EQ(DistToSegment(c.p, c.a, c.b), dist);
  }
}

}  // namespace
}  // namespace lq::geom
