// The cores and their integrity bars drawn alone into a transparent target
// and read back: the beacon's colour at zero lives, the bar's fill colour by
// the lives left (none at zero, only the track), and the bar moving above a
// core that sits near the bottom of the battlefield.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/image.h"
#include "internal/gscale/gscale.h"
#include "internal/scenes/gameplay/drawtest/frame_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::drawtest {
namespace {

struct rgba {
  double r, g, b, a;
};

// Source-over of a straight colour onto a premultiplied one, as the target
// stores it.
rgba over(rgba src, rgba dst) {
  const double k = src.a / 255;
  return {src.r * k + dst.r * (1 - k), src.g * k + dst.g * (1 - k), src.b * k + dst.b * (1 - k),
          src.a + dst.a * (1 - k)};
}

::testing::AssertionResult near(engine::RGBA got, rgba want, double tolerance) {
  if (std::abs(got.R - want.r) <= tolerance && std::abs(got.G - want.g) <= tolerance &&
      std::abs(got.B - want.b) <= tolerance && std::abs(got.A - want.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << +got.R << ", " << +got.G << ", " << +got.B << ", " << +got.A
                                       << "), want (" << want.r << ", " << want.g << ", " << want.b << ", " << want.a
                                       << ")";
}

// The frame, then the track over it: what an unfilled part of a bar shows.
const rgba kTrackOnFrame = over({40, 0, 0, 200}, {20, 20, 30, 255});

class CoreBarsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prepareFrameTests(); }
  void SetUp() override {
    layoutAt(1920, 1080);
    gscale::SetLayoutScale(1);
    target = engine::NewImage(1920, 1080);
    s.startingLives = 20;
    s.coreHealthBarsRevealed = true;
  }

  Scene s;
  std::unique_ptr<engine::Image> target;
};

// A core at (1000, 500): its bar spans x 974 to 1026 and y 566 to 572, the
// quarter ticks at x 987, 1000 and 1013. Sampled at x 980 (inside the
// shortest fill) and x 1020 (beyond the longest one), on row 569.
TEST_F(CoreBarsTest, TheFillFollowsTheLivesLeftAndZeroLivesShowOnlyTheTrack) {
  s.corePositions = {{1000, 500}};
  struct row {
    std::int64_t lives;
    rgba left;  // at x 980
    std::string picture;
  };
  const row rows[] = {
      {20, over({0, 255, 100, 230}, kTrackOnFrame), "core_bar_full.png"},
      {13, over({0, 255, 100, 230}, kTrackOnFrame), "core_bar_65.png"},
      {12, over({255, 150, 0, 230}, kTrackOnFrame), "core_bar_60.png"},  // 60 % exactly: orange
      {7, over({255, 150, 0, 230}, kTrackOnFrame), "core_bar_35.png"},
      {6, over({255, 50, 50, 230}, kTrackOnFrame), "core_bar_30.png"},  // 30 % exactly: red
      {0, kTrackOnFrame, "core_bar_empty.png"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.lives);
    s.lives = r.lives;
    target->Clear();
    s.drawCoreHealthBars(target.get());
    writePNG(r.picture, *target);
    EXPECT_TRUE(near(target->At(980, 569), r.left, 2));
    if (r.lives < 20) {
      EXPECT_TRUE(near(target->At(1020, 569), kTrackOnFrame, 2));
    }
    // The frame one pixel outside the bar, nothing beyond it.
    EXPECT_TRUE(near(target->At(980, 565), {20, 20, 30, 255}, 0));
    EXPECT_EQ(target->At(980, 563).A, 0);
    EXPECT_EQ(target->At(980, 575).A, 0);
  }
}

TEST_F(CoreBarsTest, ZeroLivesTurnTheBeaconRed) {
  s.corePositions = {{1000, 500}};
  s.lives = 0;
  s.drawCore(target.get());
  writePNG("core_zero_lives.png", *target);
  // Inside the inner hexagon, outside the white centre dot.
  EXPECT_TRUE(near(target->At(1018, 500), {250, 0, 0, 255}, 0));
  EXPECT_TRUE(near(target->At(982, 500), {250, 0, 0, 255}, 0));
}

TEST_F(CoreBarsTest, ABarOnlyShowsOnceRevealed) {
  s.corePositions = {{1000, 500}};
  s.lives = 10;
  s.coreHealthBarsRevealed = false;
  s.drawCoreHealthBars(target.get());
  EXPECT_EQ(target->At(980, 569).A, 0);
}

// The battlefield ends at y 1004 for bars (the footer's reserve): a core at
// y 990 would put its bar's end at 1062, so the bar goes 72 above the centre.
TEST_F(CoreBarsTest, ACoreNearTheBottomHasItsBarAbove) {
  s.lives = 10;
  s.corePositions = {{1000, 990}, {600, 300}};
  s.drawCoreHealthBars(target.get());
  writePNG("core_bar_above.png", *target);
  const rgba half = over({255, 150, 0, 230}, kTrackOnFrame);
  EXPECT_TRUE(near(target->At(980, 921), half, 2));  // 918 to 924, above
  EXPECT_TRUE(near(target->At(580, 369), half, 2));  // 366 to 372, below
  for (std::int64_t y = 924 + 2; y < 1080; ++y) EXPECT_EQ(target->At(980, y).A, 0) << y;
}

}  // namespace
}  // namespace lq::gameplay::drawtest
