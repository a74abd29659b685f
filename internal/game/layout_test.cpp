#include "internal/game/layout.h"

#include <gtest/gtest.h>

#include "internal/game/log_capture_test_util.h"
#include "internal/game/safe_area.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/game/ui_layout.h"
#include "internal/gscale/gscale.h"

namespace lq::game {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { start(ScreenClassDesktop); }
  void TearDown() override { start(ScreenClassDesktop); }
  static void start(ScreenClass c) {
    CurrentScreenClass = c;
    SSAAFactor = 1.0;
    RenderScale = 1.0;
    InitLayout();
  }
};

TEST_F(LayoutTest, InitLogsTheDesktopClass) {
  LogCapture log;
  InitLayout();
  EXPECT_EQ(log.Lines().back(), "[LAYOUT] Screen class 0: 1920x1080, game area (300,70) 1600x990");
}

TEST_F(LayoutTest, SupersampledLaptopWindow) {
  LogCapture log;
  SSAAFactor = 2.0;
  RecalcLayout(1440, 900);
  EXPECT_EQ(log.Lines().back(),
            "[LAYOUT] RecalcLayout: phys=2880x1800 (ssaa=2.0x, renderScale=1.00, base=1440x900, mfx=1440x900) "
            "scale=1.500 ref=1920x1200 gameArea=1600x1110 fragmentLoad=5.18Mpx (2.50x @1080p)");
  EXPECT_EQ(GameAreaX, 300);
  EXPECT_EQ(GameAreaY, 70);
  EXPECT_DOUBLE_EQ(gscale::LayoutScale(), 1.5);
}

TEST_F(LayoutTest, DesktopWindowsTable) {
  struct Case {
    int64_t w, h;
    double renderScale;
    int64_t physW, physH, refW, refH, areaW;
    double scale;
  };
  for (const Case c : {
           Case{2560, 1080, 1.0, 2560, 1080, 2560, 1080, 2240, 1.0},
           Case{1920, 1080, 0.5, 960, 540, 1920, 1080, 1600, 0.5},
           Case{1921, 1080, 1.0, 1921, 1080, 1920, 1080, 1600, 1.0},  // extension of one unit or less
           Case{3843, 2160, 1.0, 3843, 2160, 1921, 1080, 1601, 2.0},  // 1.5 units grow by one
       }) {
    InitLayout();
    RenderScale = c.renderScale;
    RecalcLayout(c.w, c.h);
    EXPECT_EQ(PhysWidth, c.physW) << c.w;
    EXPECT_EQ(PhysHeight, c.physH) << c.w;
    EXPECT_EQ(RefWidth, c.refW) << c.w;
    EXPECT_EQ(RefHeight, c.refH) << c.w;
    EXPECT_EQ(GameAreaW, c.areaW) << c.w;
    EXPECT_NEAR(gscale::LayoutScale(), c.scale, 1e-3) << c.w;
  }
}

TEST_F(LayoutTest, SizesBelowOneChangeNothing) {
  RecalcLayout(0, 900);
  EXPECT_EQ(PhysWidth, 1920);
  EXPECT_FALSE(calculateRenderTargetLayout(10, 10, 0, 10, 1, 1).second);
}

TEST_F(LayoutTest, PhoneCanvasAndFallbackInsets) {
  start(ScreenClassPhone);
  RecalcLayout(2532, 1170);
  EXPECT_EQ(RefWidth, 1559);
  EXPECT_EQ(RefHeight, 720);
  EXPECT_EQ(ContentOffsetX, 139);
  EXPECT_EQ(GameAreaX, 259);
  EXPECT_EQ(GameAreaY, 90);
  EXPECT_EQ(SafeInsetLeft, 155);
  EXPECT_EQ(SafeInsetTop, 16);
  EXPECT_EQ(SafeInsetRight, 156);
  EXPECT_EQ(SafeInsetBottom, 34);
  EXPECT_TRUE(FallbackSafeAreaActive);
}

TEST_F(LayoutTest, FrozenPhoneKeepsItsGeometryAtTheSameAspect) {
  start(ScreenClassPhone);
  RecalcLayout(2532, 1170);
  frozenPhoneLayout = {true, RefWidth, RefHeight, GameAreaX, GameAreaY, GameAreaW, GameAreaH, ContentOffsetX, 0};
  RecalcLayout(1266, 585);
  EXPECT_EQ(LastOutsideWidth, 1266);
  EXPECT_EQ(RefWidth, 1559);
  EXPECT_EQ(GameAreaX, 259);
}

TEST_F(LayoutTest, TabletNativeInsetsConvertToReferenceUnits) {
  start(ScreenClassTablet);
  RecalcLayout(1194, 834);
  ASSERT_EQ(RefWidth, 1920);
  ASSERT_EQ(RefHeight, 1341);
  PublishNativeSafeArea({.SafeLeft = 20, .ViewWidth = 1194, .ViewHeight = 834, .ContentScale = 1.0,
                         .TouchTargetPoints = 44, .Valid = true});
  refreshSafeAreaForCurrentLayout();
  EXPECT_EQ(SafeInsetLeft, 33);
  EXPECT_EQ(MinTouchTarget, 71);
  EXPECT_TRUE(NativeMetricsActive);
  // A 4:3 record on a 16:9 canvas is ignored.
  InitLayout();
  RecalcLayout(1920, 1080);
  PublishNativeSafeArea({.SafeLeft = 20, .ViewWidth = 1024, .ViewHeight = 768, .Valid = true});
  refreshSafeAreaForCurrentLayout();
  EXPECT_TRUE(FallbackSafeAreaActive);
  EXPECT_EQ(SafeInsetBottom, 24);
}

TEST_F(LayoutTest, MetricsRevisionRisesOncePerChange) {
  const uint64_t first = CurrentLayoutMetrics().Revision;
  EXPECT_EQ(CurrentLayoutMetrics().Revision, first);
  SafeInsetTop = 5;
  EXPECT_EQ(CurrentLayoutMetrics().Revision, first + 1);
  EXPECT_EQ(CurrentLayoutMetrics().Revision, first + 1);
}

TEST_F(LayoutTest, RectContainsItsLeftAndTopEdgesOnly) {
  const UIRect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Contains(0, 0));
  EXPECT_FALSE(r.Contains(10, 5));
  EXPECT_FALSE((UIRect{0, 0, 0, 10}).Contains(0, 0));
}

TEST_F(LayoutTest, PixelsMapToReferenceUnits) {
  gscale::SetLayoutScale(1.5);
  EXPECT_EQ(InputPositionRef(1500, 300), (std::pair<double, double>{1000, 200}));
  gscale::SetLayoutScale(0);
  EXPECT_EQ(InputPositionRef(7, 9), (std::pair<double, double>{7, 9}));
}

}  // namespace
}  // namespace lq::game
