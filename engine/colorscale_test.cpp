#include "engine/colorscale.h"
#include "engine/internal/affine/colorm.h"

#include <gtest/gtest.h>

#include "engine/colorm.h"

namespace engine {
namespace {

TEST(ColorScaleTest, ZeroIsIdentity) {
  ColorScale c;
  EXPECT_EQ(c.R(), 1);
  EXPECT_EQ(c.A(), 1);
  EXPECT_EQ(c.String(), "(1.000000,1.000000,1.000000,1.000000)");
}

TEST(ColorScaleTest, ScalesMultiplyFactors) {
  ColorScale c;
  c.ScaleAlpha(0.5f);
  EXPECT_EQ(c.R(), 0.5f);
  EXPECT_EQ(c.A(), 0.5f);
  ColorScale two, half;
  two.SetR(2);
  half.SetR(0.5f);
  two.ScaleWithColorScale(half);
  EXPECT_EQ(two.R(), 1);
  EXPECT_EQ(two.G(), 1);
}

TEST(ColorScaleTest, SetWithColor) {
  ColorScale c;
  c.SetWithColor({65535, 65535, 65535, 65535});
  EXPECT_EQ(c.R(), 1);
  c.SetWithColor({16384, 16384, 16384, 32768});
  EXPECT_NEAR(c.R(), 0.25f, 1e-4);
  EXPECT_NEAR(c.A(), 0.5f, 1e-4);
}

TEST(ColorMPublicTest, ZeroIsIdentityAndTransparentScalesToZero) {
  ColorM m;
  const Color c{30000, 20000, 10000, 40000};
  const Color out = m.Apply(c);
  EXPECT_NEAR(out.R, c.R, 2);
  EXPECT_NEAR(out.G, c.G, 2);
  EXPECT_NEAR(out.A, c.A, 2);
  ColorM scaled;
  scaled.Scale(0.5, 1, 1, 1);
  ColorM before = scaled;
  scaled.Concat(ColorM());
  EXPECT_EQ(scaled.affine(), before.affine());
  ColorM t;
  t.ScaleWithColor({0, 0, 0, 0});
  EXPECT_EQ(t.Element(0, 0), 0);
  EXPECT_EQ(t.Element(3, 3), 0);
}

}  // namespace
}  // namespace engine
