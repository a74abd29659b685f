#include <gtest/gtest.h>

#include <array>
#include <string>

#include "internal/data/gauntlet.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_cache_arena.h"

namespace lq::gameplay {
namespace {

TEST(HUDTextTest, IntegersWithAndWithoutAffixes) {
  Scene s;
  EXPECT_EQ(s.frameIntText("", 0, ""), "0");
  EXPECT_EQ(s.frameIntText("", -42, ""), "-42");
  EXPECT_EQ(s.frameIntText("SCORE: ", 1234567, ""), "SCORE: 1234567");
  EXPECT_EQ(s.frameIntText("+", 7, "/sec"), "+7/sec");
}

TEST(HUDTextTest, FixedPointRoundsTheExactValueTiesToEven) {
  Scene s;
  EXPECT_EQ(s.frameFloatText("", 1.25, 'f', 2, "x"), "1.25x");
  EXPECT_EQ(s.frameFloatText("R:", 1.25, 'f', 1, ""), "R:1.2");
  EXPECT_EQ(s.frameFloatText("", 0.35, 'f', 1, ""), "0.3");  // 0.35 is a little below a half
  EXPECT_EQ(s.frameFloatText("", 2.5, 'f', 0, ""), "2");
  EXPECT_EQ(s.frameFloatText("", 3.5, 'f', 0, ""), "4");
}

TEST(HUDTextTest, WaveLabelsByMode) {
  Scene s;
  s.waveMgr.number = 12;
  s.gameMode = GameMode::Endless;
  EXPECT_EQ(s.frameDesktopWaveText(20, false), "ENDLESS - WAVE 12");
  EXPECT_EQ(s.framePhoneWaveText(true, 20), "WAVE 12");
  s.gameMode = GameMode::Daily;
  s.waveMgr.number = 3;
  EXPECT_EQ(s.frameDesktopWaveText(20, false), "DAILY - WAVE 3/20");
  s.gameMode = GameMode::Maze;
  EXPECT_EQ(s.frameDesktopWaveText(20, true), "ENDLESS - WAVE 3");
  s.gameMode = GameMode::Normal;
  EXPECT_EQ(s.frameDesktopWaveText(10, false), "WAVE 3/10");
  EXPECT_EQ(s.framePhoneWaveText(false, 10), "W3/10");
}

TEST(HUDTextTest, SpeedReadoutTintedBySpeed) {
  Scene s;
  struct Case {
    std::int64_t index;
    const char* text;
    ui::Color color;
  };
  for (Case c : {Case{0, "SPEED 0.5x", {0, 255, 255, 255}}, Case{1, "SPEED 1.0x", {255, 255, 255, 255}},
                 Case{2, "SPEED 1.5x", {255, 255, 255, 255}}, Case{3, "SPEED 2.0x", {255, 150, 0, 255}}}) {
    s.gameSpeedIndex = c.index;
    s.gameSpeed = kGameSpeeds[static_cast<std::size_t>(c.index)];
    footerLines lines = s.desktopFooterStatusLines();
    EXPECT_EQ(lines.first, c.text);
    EXPECT_EQ(lines.color, c.color) << c.text;
  }
}

TEST(HUDTextTest, SidebarStatLines) {
  Scene s;
  data::TowerDef def;
  def.Damage = 10;
  def.FireRate = 1.2;
  EXPECT_EQ(s.towerStatLine("pulse", def), "D:10 R:1.2");
  def.Damage = 15;
  def.FireRate = 2;
  EXPECT_EQ(s.towerStatLine("beam", def), "DPS:30");
}

// A co-op or versus economy card lists the second seat only once its record
// exists: a seat not yet joined is never read.
TEST(HUDTextTest, EconomyCardListsTheSecondSeatOnlyOnceItExists) {
  Scene s;
  s.gameMode = GameMode::Coop;
  s.players[0] = PlayerState{.Currency = 120};
  std::array<hudTooltipRow, 16> rows;
  ui::beginFrameArena();
  std::size_t n = s.economyHUDTooltipRows(rows);
  ASSERT_GE(n, 2u);
  EXPECT_EQ(rows[0].label, "P1 CREDITS");
  EXPECT_EQ(rows[0].value, "120");
  EXPECT_EQ(rows[1].label, "INCOME / SEC");
  s.players[1] = PlayerState{.Currency = 80};
  n = s.economyHUDTooltipRows(rows);
  ASSERT_GE(n, 3u);
  EXPECT_EQ(rows[1].label, "P2 CREDITS");
  EXPECT_EQ(rows[1].value, "80");
  EXPECT_EQ(rows[2].label, "INCOME / SEC");
  ui::endFrameArena();
}

TEST(HUDTextTest, GauntletTitle) {
  Scene s;
  EXPECT_EQ(s.frameGauntletHUDName(), "");
  data::GauntletDef g;
  g.Name = "IRON CIRCUIT";
  g.Levels = {1, 2, 3};
  s.gauntletDef = &g;
  s.gauntletLevelIndex = 1;
  EXPECT_EQ(s.frameGauntletHUDName(), "IRON CIRCUIT  (2/3)");
}

TEST(HUDTextTest, ConsecutiveTextsOfOneFrameStayApart) {
  Scene s;
  ui::beginFrameArena();
  std::string_view a = s.frameIntText("A", 1, "");
  std::string_view b = s.frameIntText("B", 2, "");
  EXPECT_TRUE(ui::isFrameString(a));
  EXPECT_EQ(a, "A1");
  EXPECT_EQ(b, "B2");
  ui::endFrameArena();
}

}  // namespace
}  // namespace lq::gameplay
