#include "internal/ui/crisp_tiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/text_measure.h"

namespace lq::ui {
namespace {

using engine::image::Rect;

TEST(CrispTilesTest, GridCutsTheLastColumnAndRow) {
  crispTileGrid g;
  g.reset(Rect(0, 0, 100, 70));
  EXPECT_EQ(g.columns, 2);
  EXPECT_EQ(g.rows, 2);
  g.activate(Rect(0, 0, 100, 70));
  std::vector<engine::image::Rectangle> regions;
  g.appendRegions(regions, g.active);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0], Rect(0, 0, 100, 70));  // last column 36 wide, last row 6 high
}

TEST(CrispTilesTest, ActivationTouchesEveryTileARectangleReaches) {
  crispTileGrid g;
  g.reset(Rect(0, 0, 320, 128));
  g.activate(Rect(60, 10, 70, 20));
  EXPECT_EQ(g.active, (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  g.reset(Rect(0, 0, 320, 128));
  g.activate(Rect(64, 0, 128, 64));
  EXPECT_EQ(g.active, (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g.fresh, g.active);
  EXPECT_FALSE(g.activate(Rect(400, 0, 500, 10)));
}

TEST(CrispTilesTest, RowRunsMergeIntoTheIdenticalRunAbove) {
  crispTileGrid g;
  g.reset(Rect(0, 0, 256, 128));
  for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {3, 1}}) g.active[r * 4 + c] = 1;
  std::vector<engine::image::Rectangle> regions;
  g.appendRegions(regions, g.active);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0], Rect(0, 0, 128, 128));
  EXPECT_EQ(regions[1], Rect(192, 64, 256, 128));
}

TEST(CrispTilesTest, TextBoundsPadByATextSizeAndTwoPixels) {
  gscale::SetLayoutScale(1);
  SetUIScalePercent(100);
  const auto [w, h] = MeasureText("Wave 12", 20);
  // Pad 22 on every side, then widened to whole pixels: a text measuring
  // 24 × 20 at (100, 50) spans (78, 28)-(146, 92).
  EXPECT_EQ(crispUITextBoundsOf("Wave 12", 100, 50, 20, false, false, 0, 0),
            Rect(78, 28, static_cast<int64_t>(std::ceil(122 + w)), static_cast<int64_t>(std::ceil(72 + h))));
  EXPECT_TRUE(crispUITextBoundsOf("", 100, 50, 20, false, false, 0, 0).Empty());
  EXPECT_TRUE(crispUITextBoundsOf("x", 100, 50, -1, false, false, 0, 0).Empty());
}

TEST(CrispTilesTest, NothingIsTakenOutsideAFrame) {
  EXPECT_FALSE(queueReadableUIText(nullptr, "text", 0, 0, 18, {255, 255, 255, 255}));
  EXPECT_FALSE(queueReadableTronTextScaled(nullptr, "text", 0, 0, 18, 0, {255, 255, 255, 255}, 1));
}

}  // namespace
}  // namespace lq::ui
