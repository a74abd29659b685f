#include "engine/geom.h"

#include <numbers>

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectApply(const GeoM& g, double x, double y, double wx, double wy) {
  auto [ax, ay] = g.Apply(x, y);
  EXPECT_NEAR(ax, wx, 1e-9);
  EXPECT_NEAR(ay, wy, 1e-9);
}

TEST(GeoMTest, ZeroIsIdentity) {
  GeoM g;
  ExpectApply(g, 3, 4, 3, 4);
  EXPECT_EQ(g.Element(0, 0), 1);
  EXPECT_EQ(g.Element(1, 1), 1);
  EXPECT_EQ(g.String(), "[[1.000000, 0.000000, 0.000000], [0.000000, 1.000000, 0.000000]]");
}

TEST(GeoMTest, OrderOfScaleAndTranslate) {
  GeoM st;
  st.Scale(2, 3);
  st.Translate(10, 20);
  ExpectApply(st, 1, 1, 12, 23);
  GeoM ts;
  ts.Translate(10, 20);
  ts.Scale(2, 3);
  ExpectApply(ts, 1, 1, 22, 63);
}

TEST(GeoMTest, ConcatAppliesThisFirst) {
  GeoM g, h;
  g.Translate(5, 0);
  h.Scale(2, 2);
  g.Concat(h);
  ExpectApply(g, 1, 1, 12, 2);
}

TEST(GeoMTest, RotateAndSkew) {
  GeoM r;
  r.Rotate(std::numbers::pi / 2);
  ExpectApply(r, 1, 0, 0, 1);
  GeoM zero;
  zero.Rotate(0);
  EXPECT_EQ(zero, GeoM());
  GeoM k;
  k.Skew(std::numbers::pi / 4, 0);
  ExpectApply(k, 0, 1, 1, 1);
}

TEST(GeoMTest, InvertAndElements) {
  GeoM g;
  g.Scale(2, 4);
  ASSERT_TRUE(g.IsInvertible());
  g.Invert();
  EXPECT_EQ(g.Element(0, 0), 0.5);
  EXPECT_EQ(g.Element(1, 1), 0.25);
  GeoM s;
  s.SetElement(1, 1, 5);
  EXPECT_EQ(s.Element(1, 1), 5);
  GeoM t;
  t.Translate(3, 4);
  t.Scale(2, 2);
  GeoM inv = t;
  inv.Invert();
  t.Concat(inv);
  ExpectApply(t, 7, -2, 7, -2);
}

TEST(GeoMDeathTest, Faults) {
  GeoM g;
  g.Scale(0, 1);
  EXPECT_FALSE(g.IsInvertible());
  EXPECT_DEATH(g.Invert(), "engine: g is not invertible");
  EXPECT_DEATH(GeoM().SetElement(2, 0, 1), "engine: i or j is out of index");
  EXPECT_DEATH(GeoM().Element(0, 3), "engine: i or j is out of index");
}

}  // namespace
}  // namespace engine
