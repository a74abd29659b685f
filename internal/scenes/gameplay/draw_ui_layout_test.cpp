#include "internal/scenes/gameplay/draw_ui_layout.h"

#include <gtest/gtest.h>

#include "internal/game/layout.h"
#include "internal/game/screen.h"

namespace lq::gameplay {
namespace {

void expectRect(const desktopHUDControlRect& r, double x, double y, double w, double h) {
  EXPECT_DOUBLE_EQ(r.X, x);
  EXPECT_DOUBLE_EQ(r.Y, y);
  EXPECT_DOUBLE_EQ(r.W, w);
  EXPECT_DOUBLE_EQ(r.H, h);
}

class DesktopHUDLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::CurrentScreenClass = game::ScreenClassDesktop;
    game::RefWidth = 1920;
    game::RefHeight = 1080;
    game::TopBarHeight = 60;
    game::FooterHeight = 72;
  }
};

TEST_F(DesktopHUDLayoutTest, TopBarZonesAtTheReferenceSize) {
  desktopTopBarMaterialRects r = desktopTopBarMaterials(1920, desktopWaveInfoX(), kWaveTelemetryWidth, true);
  expectRect(r.economy, 3, 3, 302, 54);
  expectRect(r.wave, 313, 3, 206, 54);
  expectRect(r.waveButton, 523, 3, 72, 54);
  expectRect(r.autoButton, 603, 3, 72, 54);
  expectRect(r.health, 689, 3, 110, 54);
  expectRect(r.fps, 1779, 3, 137, 54);
  EXPECT_TRUE(r.controlsVisible);
  EXPECT_TRUE(r.fpsVisible);
  EXPECT_FALSE(desktopTopBarMaterials(1920, 325, 360, false).fpsVisible);
  expectRect(desktopWaveTelemetryBounds(), 313, 3, 206, 54);
  expectRect(desktopEconomyZoneBounds(325, 360), 0, 0, 309, 60);
  expectRect(desktopHealthZoneBounds(325, 360), 685, 0, 118, 60);
}

TEST_F(DesktopHUDLayoutTest, ButtonHeightFollowsTheArea) {
  struct Case {
    double h;
    bool ok;
    double bh;
  };
  for (Case c : {Case{20, false, 0}, Case{30, true, 22}, Case{39, true, 31}, Case{50, true, 44},
                 Case{72, true, 54}}) {
    hudPipSize s = desktopHUDPipSize(360, c.h);
    EXPECT_EQ(s.ok, c.ok) << c.h;
    EXPECT_DOUBLE_EQ(s.H, c.bh) << c.h;
  }
  EXPECT_DOUBLE_EQ(desktopHUDPipSize(100, 60).W, 58);
  EXPECT_DOUBLE_EQ(desktopHUDPipSize(300, 60).W, 66);
}

TEST_F(DesktopHUDLayoutTest, WaveControlsEdgesBelongToTheButtons) {
  desktopWaveControls c = desktopWaveControlsRectLayout();
  ASSERT_TRUE(c.ok);
  EXPECT_DOUBLE_EQ(c.left, 523);
  EXPECT_TRUE(c.wave.contains(595, 57));
  EXPECT_FALSE(c.wave.contains(599, 30));
  EXPECT_FALSE(c.autoButton.contains(599, 30));
  EXPECT_TRUE(c.autoButton.contains(603, 3));
  // A short top bar leaves no room for the label: no controls at all.
  game::TopBarHeight = 20;
  EXPECT_FALSE(desktopWaveControlsRectLayout().ok);
  EXPECT_DOUBLE_EQ(desktopTopBarMaterials(1920, 325, 360, false).wave.W, 368);
}

TEST_F(DesktopHUDLayoutTest, FooterAndSpeedControls) {
  desktopFooterLayoutValues f = desktopFooterLayoutFor({});
  EXPECT_DOUBLE_EQ(f.Top, 1008);
  EXPECT_DOUBLE_EQ(f.ContextW, 576);
  EXPECT_DOUBLE_EQ(f.SpeedW, 460.8);
  EXPECT_DOUBLE_EQ(f.HelpX, 1393.2);
  EXPECT_DOUBLE_EQ(f.SpeedX, 1459.2);
  hudRectResult help = footerHelpButtonRect(f.HelpX, f.Top, f.HelpW, f.H);
  ASSERT_TRUE(help.ok);
  expectRect(help.rect, 1405.2, 1027, 34, 34);

  desktopSpeedControls s = desktopSpeedControlsRectLayout(f.SpeedX + 10, f.Top, f.SpeedW - 20, f.H);
  ASSERT_TRUE(s.ok);
  expectRect(s.minus, 1469.2, 1017, 72, 54);
  expectRect(s.plus, 1549.2, 1017, 72, 54);
  EXPECT_DOUBLE_EQ(s.labelX, 1633.2);
  EXPECT_NEAR(s.labelW, 276.8, 1e-9);
  EXPECT_TRUE(s.plus.contains(1621, 1071));
  EXPECT_FALSE(s.minus.contains(1545, 1040));
  EXPECT_FALSE(s.plus.contains(1545, 1040));

  EXPECT_FALSE(desktopSpeedControlsRectLayout(0, 0, 128, 72).ok);
  // 200 wide: buttons of 58 leave a 64-pixel readout, too narrow.
  EXPECT_FALSE(desktopSpeedControlsRectLayout(0, 0, 200, 72).ok);
}

TEST_F(DesktopHUDLayoutTest, ZAVOModuleMovesTheHelpAndSpeedAreas) {
  desktopFooterLayoutValues f = desktopFooterLayoutFor({800, 300, true});
  EXPECT_DOUBLE_EQ(f.ARIAX, 728);
  EXPECT_DOUBLE_EQ(f.ARIAW, 390);
  EXPECT_DOUBLE_EQ(f.HelpX, 1126);
  EXPECT_DOUBLE_EQ(f.SpeedX, 1192);
  EXPECT_DOUBLE_EQ(f.SpeedW, 728);
  EXPECT_DOUBLE_EQ(f.ContextW, 576);
  // Kept 290 clear of the right edge.
  f = desktopFooterLayoutFor({1700, 300, true});
  EXPECT_DOUBLE_EQ(f.ARIAX + f.ARIAW, 1630);
}

}  // namespace
}  // namespace lq::gameplay
