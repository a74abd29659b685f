#include "engine/internal/affine/colorm.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace engine::affine {
namespace {

TEST(ColorMTest, IdentityAndScaleOnly) {
  EXPECT_TRUE(ColorM().IsIdentity());
  EXPECT_TRUE(ColorM().ScaleOnly());
  EXPECT_TRUE(ColorM().Scale(0.5f, 1, 1, 1).ScaleOnly());
  EXPECT_FALSE(ColorM().Scale(0.5f, 1, 1, 1).IsIdentity());
  EXPECT_FALSE(ColorM().Translate(0.1f, 0, 0, 0).ScaleOnly());
  EXPECT_FALSE(ColorM().SetElement(0, 1, 0.2f).ScaleOnly());
}

TEST(ColorMTest, ConcatAppliesThisFirst) {
  const ColorM scale = ColorM().Scale(0.5f, 0.5f, 0.5f, 1);
  const ColorM shift = ColorM().Translate(0.25f, 0, 0, 0);
  // Scale then shift: 1 -> 0.5 -> 0.75. Shift then scale: 1 -> 1 (clamped at apply only) -> 0.625.
  EXPECT_FLOAT_EQ(scale.Concat(shift).Apply({1, 1, 1, 1})[0], 0.75f);
  EXPECT_FLOAT_EQ(shift.Concat(scale).Apply({1, 1, 1, 1})[0], 0.625f);
  EXPECT_EQ(scale.Concat(ColorM()), scale);
}

TEST(ColorMTest, ElementsAndColumnMajorBody) {
  const ColorM m = ColorM().SetElement(1, 0, 3).SetElement(2, 4, 7);
  EXPECT_EQ(m.Element(1, 0), 3);
  EXPECT_EQ(m.Element(2, 4), 7);
  EXPECT_EQ(m.BodyColumnMajor()[0 * 4 + 1], 3);  // column 0, row 1
  EXPECT_EQ(m.Translation()[2], 7);
}

TEST(ColorMTest, InvertUndoes) {
  const ColorM m = ColorM().Scale(2, 4, 0.5f, 1).Translate(0.1f, 0.2f, 0.3f, 0).SetElement(0, 1, 0.5f);
  ASSERT_TRUE(m.IsInvertible());
  const auto out = m.Concat(m.Invert()).Apply({0.2f, 0.4f, 0.6f, 0.8f});
  EXPECT_NEAR(out[0], 0.2f, 1e-5);
  EXPECT_NEAR(out[1], 0.4f, 1e-5);
  EXPECT_NEAR(out[2], 0.6f, 1e-5);
  EXPECT_NEAR(out[3], 0.8f, 1e-5);
  EXPECT_FALSE(ColorM().Scale(0, 1, 1, 1).IsInvertible());
}

TEST(ColorMTest, ChangeHSVKeepsGreyAndValueScales) {
  const auto grey = ColorM().ChangeHSV(std::numbers::pi / 3, 1, 1).Apply({0.5f, 0.5f, 0.5f, 1});
  EXPECT_NEAR(grey[0], 0.5f, 1e-4);
  EXPECT_NEAR(grey[1], 0.5f, 1e-4);
  EXPECT_NEAR(grey[2], 0.5f, 1e-4);
  const auto desaturated = ColorM().ChangeHSV(0, 0, 1).Apply({1, 0, 0, 1});
  EXPECT_NEAR(desaturated[0], 0.299f, 1e-4);
  EXPECT_NEAR(desaturated[1], 0.299f, 1e-4);
  const auto darker = ColorM().ChangeHSV(0, 1, 0.5f).Apply({1, 0, 0, 1});
  EXPECT_NEAR(darker[0], 0.5f, 1e-4);
}

TEST(ColorMTest, StringListsRows) {
  EXPECT_EQ(ColorM().String(),
            "[[1.000000, 0.000000, 0.000000, 0.000000, 0.000000], [0.000000, 1.000000, 0.000000, 0.000000, 0.000000], "
            "[0.000000, 0.000000, 1.000000, 0.000000, 0.000000], [0.000000, 0.000000, 0.000000, 1.000000, 0.000000]]");
}

TEST(ColorMDeathTest, OutOfIndex) { EXPECT_DEATH(ColorM().Element(4, 0), "affine: i or j is out of index"); }

}  // namespace
}  // namespace engine::affine
