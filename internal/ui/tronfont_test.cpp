#include "internal/ui/tronfont.h"

#include <gtest/gtest.h>

#include "engine/text/v2/face.h"
#include "internal/gscale/gscale.h"

namespace lq::ui {
namespace {

// The face drawing uses for a nominal size: UI scale, then layout scale.
int drawingFaceIndex(double size) { return faceIndex(EffectiveTextSize(size) * gscale::LayoutScale()); }

TEST(FaceTableTest, SizeUIScaleAndLayoutScalePickTheFace) {
  struct Case {
    double size;
    int32_t uiScale;
    double layoutScale;
    int face;
  };
  for (const Case c : {Case{18, 100, 1, 36}, {18, 125, 1, 45}, {18, 150, 2, 108}, {1500, 100, 1, 2048},
                       {-3, 100, 1, 0}, {16, 150, 1, 48}, {16, 150, 2, 96}}) {
    SetUIScalePercent(c.uiScale);
    gscale::SetLayoutScale(c.layoutScale);
    EXPECT_EQ(drawingFaceIndex(c.size), c.face) << c.size << " at " << c.uiScale << "% x" << c.layoutScale;
  }
  SetUIScalePercent(100);
  gscale::SetLayoutScale(1);
}

TEST(FaceTableTest, FacesHoldHalfPixelSizes) {
  EXPECT_DOUBLE_EQ(getFontFace(18)->Size, 18);
  EXPECT_DOUBLE_EQ(getFontFace(22.4)->Size, 22.5);
  EXPECT_DOUBLE_EQ(getFontFace(5000)->Size, 1024);
  EXPECT_DOUBLE_EQ(getFontFace(std::nan(""))->Size, 0);
}

TEST(FaceTableTest, MetricsRoundToHalfPixelsHalfUp) {
  EXPECT_DOUBLE_EQ(normalizeFontMetric(10.25), 10.5);
  EXPECT_DOUBLE_EQ(normalizeFontMetric(10.24), 10);
  EXPECT_EQ(metricCacheKey(18), 36);
}

TEST(MeasureUncachedTest, EmptyTextIsOneLineHighAndAsciiUsesTheDigitAdvance) {
  EXPECT_EQ(measureTextUncached("", 18), (std::pair<double, double>{0, 18}));
  const auto [zero, h] = measureTextUncached("0", 18);
  EXPECT_GT(zero, 0);
  const auto [w3, h3] = measureTextUncached("ABC", 18);
  EXPECT_DOUBLE_EQ(w3, 3 * zero);
  EXPECT_DOUBLE_EQ(h3, h);
}

}  // namespace
}  // namespace lq::ui
