#include "engine/internal/ui/context.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::ui {
namespace {

TEST(ScreenFitTest, LetterboxesUniformly) {
  struct Case {
    double sw, sh, ow, oh;
    double scale, ox, oy;
  };
  for (const Case& c : {
           Case{1600, 1200, 320, 200, 5, 0, 100},      // outside 800x600 at device scale 2
           Case{800, 600, 320, 200, 2.5, 0, 50},       // the 2.5 letterbox: bars of 50 rows
           Case{1000, 400, 320, 200, 2, 180, 0},       // pillar bars
           Case{100, 100, 0.5, 0.5, 200, 0, 0},        // a fractional layout keeps its exact values
       }) {
    screenFit f = screenScaleAndOffsets(c.sw, c.sh, c.ow, c.oh);
    EXPECT_DOUBLE_EQ(f.scale, c.scale);
    EXPECT_DOUBLE_EQ(f.offsetX, c.ox);
    EXPECT_DOUBLE_EQ(f.offsetY, c.oy);
  }
}

TEST(ScreenFitTest, BeforeTheFirstLayoutEverythingIsUnknown) {
  screenFit f = screenScaleAndOffsets(0, 0, 0, 0);
  EXPECT_TRUE(std::isnan(f.scale));
}

}  // namespace
}  // namespace engine::ui
