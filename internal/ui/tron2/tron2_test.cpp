#include "internal/ui/tron2/tron2.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/text/v2/face.h"
#include "internal/gscale/gscale.h"

namespace lq::tron2 {
namespace {

TEST(DisplayTextTest, NumericTextNeedsADigitAndOnlyNumericGlyphs) {
  for (const char* t : {"1.5K", "+120", "-3", "75%", "0"}) EXPECT_TRUE(isNumericDisplay(t)) << t;
  for (const char* t : {"KMB", "%", "", "+-", "12a"}) EXPECT_FALSE(isNumericDisplay(t)) << t;
}

TEST(DisplayTextTest, FaceIndexStaysWithinOneTo2048) {
  EXPECT_EQ(faceIndex(18), 36);
  EXPECT_EQ(faceIndex(0.1), 1);
  EXPECT_EQ(faceIndex(2000), 2048);
  gscale::SetLayoutScale(1);
  EXPECT_DOUBLE_EQ(getFace(18)->Size, 18);
}

TEST(DisplayTextTest, PeriodFollowsTheCoarsestSubPixelAdvance) {
  std::array<int32_t, kNumericGlyphCount> whole;
  whole.fill(640);
  EXPECT_EQ(numericDisplayPeriod(whole), 1);
  auto half = whole;
  half[3] = 672;  // 10.5 px
  EXPECT_EQ(numericDisplayPeriod(half), 2);
  auto fine = whole;
  fine[5] = 641;
  EXPECT_EQ(numericDisplayPeriod(fine), 64);
}

TEST(DisplayTextTest, MeasuringHalvesAtLayoutScaleTwo) {
  gscale::SetLayoutScale(1);
  const double one = MeasureDisplay("1.5K", 18);
  gscale::SetLayoutScale(2);
  const double two = MeasureDisplay("1.5K", 9);
  gscale::SetLayoutScale(1);
  EXPECT_GT(one, 0);
  EXPECT_NEAR(two, one / 2, 1.0);  // the 18 px face at scale 2, in reference pixels
}

}  // namespace
}  // namespace lq::tron2
