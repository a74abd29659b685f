#include "internal/ui/hover.h"

#include <gtest/gtest.h>

#include "internal/gscale/gscale.h"
#include "internal/ui/colors.h"

namespace lq::ui {
namespace {

TEST(HoverTest, WindowPixelsBecomeReferencePixelsEdgesIncluded) {
  gscale::SetLayoutScale(2);
  const auto [x, y] = cursorReference(400, 300);
  EXPECT_DOUBLE_EQ(x, 200);
  EXPECT_DOUBLE_EQ(y, 150);
  EXPECT_TRUE(pointInRect(x, y, 100, 100, 100, 50));   // right and bottom edges
  EXPECT_TRUE(pointInRect(x, y, 200, 150, 10, 10));    // left and top edges
  EXPECT_FALSE(pointInRect(x + 1, y, 100, 100, 100, 50));
  gscale::SetLayoutScale(1);
}

TEST(HoverTest, SuppressionNestsAndHidesEveryRectangle) {
  EXPECT_FALSE(SetHoverInteractionsSuppressed(true));
  EXPECT_TRUE(SetHoverInteractionsSuppressed(true));
  EXPECT_FALSE(IsHovered(-1e9, -1e9, 2e9, 2e9));
  EXPECT_TRUE(SetHoverInteractionsSuppressed(true));
  EXPECT_TRUE(SetHoverInteractionsSuppressed(false));
  EXPECT_FALSE(HoverInteractionsSuppressed());
}

TEST(ColorsTest, IntegerColourOperations) {
  EXPECT_EQ(DimColor({200, 100, 50, 255}, 0), (Color{200, 100, 50, 255}));
  EXPECT_EQ(DimColor({200, 100, 50, 255}, 3), (Color{66, 33, 16, 255}));
  EXPECT_EQ(DimColorAlpha({60, 120, 170, 255}, 8, 230), (Color{7, 15, 21, 230}));
  EXPECT_EQ(DimColorAlpha({60, 120, 170, 255}, 0, 9), (Color{60, 120, 170, 9}));
  EXPECT_EQ(BlendColors({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5), (Color{127, 127, 127, 127}));
  EXPECT_EQ(PulseAlpha(200, 0.5), 100);
  EXPECT_EQ(PulseAlpha(255, 0.999), 254);
  EXPECT_EQ(BrightenColor({250, 10, 0, 128}, 10), (Color{255, 20, 10, 128}));
  EXPECT_DOUBLE_EQ(GlowPulse(0, 3), 0.5);
  SetReducedMotion(true);
  EXPECT_DOUBLE_EQ(GlowPulse(1.3, 3), 0.72);
  SetReducedMotion(false);
}

}  // namespace
}  // namespace lq::ui
