// The post-run report on a real display: a won first stage read back pixel
// by pixel and written as a picture to be looked at, and its fade-in during
// the result delay.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "internal/data/difficulty.h"
#include "internal/data/init.h"
#include "internal/data/synergies.h"
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/scenes/gameplay/draw_ui_endscreen.h"
#include "internal/scenes/gameplay/endscreen_tab_layout.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {
namespace {

void writePNG(const std::string& name, engine::Image& img) {
  const auto [w, h] = img.Size();
  std::vector<std::uint8_t> px(static_cast<std::size_t>(4 * w * h));
  img.ReadPixels(px);
  stbi_write_png((engine::uitest::PictureFolder() / name).c_str(), static_cast<int>(w), static_cast<int>(h), 4,
                 px.data(), static_cast<int>(4 * w));
}

// Pixels of the box whose colour passes the test.
template <typename Pred>
int countPixels(engine::Image& img, int x0, int y0, int x1, int y1, Pred pred) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += pred(img.At(x, y)) ? 1 : 0;
  }
  return n;
}

bool reportGreen(engine::RGBA c) { return c.G > 150 && c.R < 90 && c.B < 140; }

class EndScreenDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data::Init();
    gameplay::Init();
  }
  void SetUp() override {
    game::InitLayout();
    game::RecalcLayout(1920, 1080);
    s.drawsFrames = true;
    s.SetLevel(1);
    s.SetDifficulty(static_cast<std::int64_t>(data::DifficultyTier::Normal));
    s.mcpForcedSeed = 0x5eed;
    s.OnEnter();
    std::int64_t currency = 1'000'000;
    Tower* hero = s.combat.placeTowerCore(data::GetTower("hero_overture"), 0, 670, 400, currency);
    hero->TotalDamage = 1250;
    hero->TotalKills = 41;
    s.enemiesKilled = 41;
    s.totalDamageDealt = 1250;
    s.score = 3725;
    s.waveMgr.number = 8;
  }
  void TearDown() override { s.OnExit(); }

  // The result decided now, with this much of the delay left.
  void win(double delayLeft) {
    s.finalizeStats();
    s.starsAwarded = 3;
    s.endScreen.victoryDelayTimer = delayLeft;
    s.state = delayLeft > 0 ? GameState::Playing : GameState::Victory;
  }

  std::unique_ptr<engine::Image> frame() {
    auto img = engine::NewImage(1920, 1080);
    img->Fill(engine::Color{65535, 65535, 65535, 65535});
    s.Draw(img.get());
    return img;
  }

  Scene s;
};

TEST_F(EndScreenDisplayTest, WonFirstStageShowsTitleStarsChipsOverviewAndFooter) {
  win(0);
  auto img = frame();
  writePNG("endscreen_victory_stage1.png", *img);
  // "VICTORY" in green from the header's content corner (118, 70).
  EXPECT_GT(countPixels(*img, 118, 70, 330, 110, reportGreen), 200);
  EXPECT_EQ(countPixels(*img, 60, 70, 110, 110, reportGreen), 0);
  // Three yellow stars on the title line, centred 40 apart.
  const auto yellow = [](engine::RGBA c) { return c.R > 200 && c.G > 200 && c.B < 80; };
  for (double x : {473.0, 513.0, 553.0}) {
    EXPECT_GT(countPixels(*img, static_cast<int>(x) - 6, 90, static_cast<int>(x) + 6, 102, yellow), 10) << x;
  }
  // The footer's buttons are filled faces, not the backdrop.
  for (int x : {1094, 1336, 1578}) {
    EXPECT_GT(countPixels(*img, x + 20, 966, x + 210, 998, [](engine::RGBA c) { return c.R + c.G + c.B > 150; }), 50)
        << x;
  }
}

// The stars stand on the title's middle line (y 95.65), at least 395 into
// the header and clear of the title by 16 and their own half width (59.8):
// at max(513, 193.8 + the title's width).
TEST_F(EndScreenDisplayTest, TheStarRowFollowsTheTitlesWidth) {
  const endScreenRect hc = currentEndScreenLayout(3).headerContent;
  const double chipLeft = endScreenHeaderChipRects(hc, false)[0].X;
  struct row {
    std::string_view title;
    double starsX;  // 0: past the title
  };
  for (const row& r : {row{"VICTORY", 513}, row{"VICTORY AT THE GRID EDGE", 0}}) {
    const endScreenHeaderLead lead = computeEndScreenHeaderLeadGeometry(r.title, false, true, hc, chipLeft);
    EXPECT_EQ(lead.titleSize, 38) << r.title;
    EXPECT_DOUBLE_EQ(lead.titleW, ui::MeasureTronText(r.title, 38)) << r.title;
    EXPECT_DOUBLE_EQ(lead.starsX, std::max(513.0, 193.8 + lead.titleW)) << r.title;
    EXPECT_DOUBLE_EQ(lead.starsX, r.starsX > 0 ? r.starsX : 193.8 + lead.titleW) << r.title;
    EXPECT_NEAR(lead.starsY, 95.65, 1e-9) << r.title;
    EXPECT_NEAR(lead.starsRight - lead.starsLeft, 2 * 59.8, 1e-9) << r.title;
  }
  const endScreenHeaderLead bare = computeEndScreenHeaderLeadGeometry("DEFEAT", false, false, hc, chipLeft);
  EXPECT_EQ(bare.starsX, 0);
  EXPECT_EQ(bare.starsY, 0);
}

TEST_F(EndScreenDisplayTest, TheReportFadesInOverTheLastTwoSecondsOfTheDelay) {
  win(2.5);
  auto early = frame();
  EXPECT_EQ(countPixels(*early, 118, 70, 330, 110, reportGreen), 0);
  win(1.0);
  auto late = frame();
  writePNG("endscreen_fade_0875.png", *late);
  // Black from the level-end sweep, under the backdrop (0, 0, 10) at 192.
  const engine::RGBA outside = late->At(40, 540);
  EXPECT_EQ(outside.R, 0);
  EXPECT_EQ(outside.G, 0);
  EXPECT_NEAR(outside.B, 10 * 192 / 255, 1);
  EXPECT_GT(countPixels(*late, 118, 70, 330, 110, reportGreen), 100);
}

// The ease 1 - (1 - x)^3 over x = 1 - delay / 2 scales every alpha of the
// report: the backdrop's 220 (its blue 10 over the sweep's black) and the
// title's 255 (its green, a little more where its glow lies under it).
TEST_F(EndScreenDisplayTest, TheFadeScalesTheBackdropAndTheTitleAlike) {
  struct Case {
    double delayLeft, fade;
    int backdropBlue;
  };
  const Case cases[] = {
      {1.5, 0.578125, 5},  // backdrop alpha 127
      {1.0, 0.875, 8},     // 192
      {0.5, 0.984375, 8},  // 216
      {0.2, 0.999, 9},     // 219
  };
  for (const Case& c : cases) {
    win(c.delayLeft);
    auto img = frame();
    EXPECT_EQ(static_cast<int>(img->At(40, 540).B), c.backdropBlue) << c.delayLeft;
    int green = 0;
    for (int y = 70; y < 110; ++y) {
      for (int x = 118; x < 330; ++x) green = std::max<int>(green, img->At(x, y).G);
    }
    const int titleAlpha = static_cast<int>(255 * c.fade);
    EXPECT_GE(green, titleAlpha) << c.delayLeft;
    EXPECT_LE(green, titleAlpha + 16) << c.delayLeft;
  }
}

// The PROGRESS page of a won stage whose run raised three synergies: the
// green SYNERGY PROGRESS card lists them in its order, each with a chip and
// name in its own colour, the XP gained in green at the right, and its level
// line below the name.
TEST_F(EndScreenDisplayTest, TheProgressPageListsTheSynergiesTheRunRaised) {
  win(0);
  struct Row {
    std::string_view id;
    std::int64_t xp, before, after;
    bool plus;
  };
  const Row rows[] = {
      {"thermal_cascade", 30, 4, 5, true}, {"killzone", 12, 2, 3, false}, {"overwatch", 4, 1, 1, false}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const data::SynergyDef* def = data::GetSynergyByID(rows[i].id);
    ASSERT_NE(def, nullptr);
    s.finalSynergyProgress[i] = {.ID = def->ID,
                                 .Name = def->Name,
                                 .XPDelta = rows[i].xp,
                                 .LevelBefore = rows[i].before,
                                 .LevelAfter = rows[i].after,
                                 .Color = def->Color,
                                 .PlusUnlocked = rows[i].plus};
  }
  s.finalSynergyProgressCount = std::size(rows);
  s.endScreen.tabs.initialize();
  s.endScreen.tabs.activeTab = endScreenTab::Progress;
  auto img = frame();
  writePNG("endscreen_progress_synergies.png", *img);

  const endScreenSafeLayout l = currentEndScreenLayout(static_cast<std::int64_t>(s.endScreenAvailableActions().size()));
  const endScreenRect pane = computeEndScreenTabPanes(l, endScreenTab::Progress, false).primary;
  const endScreenProgressPlan plan = s.endScreenProgressLayout(pane, 0);
  const endScreenRect card = plan.card(endScreenProgressCard::Synergy);
  ASSERT_GT(card.W, 0);
  EXPECT_TRUE(plan.wide);
  const int x = static_cast<int>(card.X), y = static_cast<int>(card.Y), right = static_cast<int>(card.Right());
  // The title, green, at the card's top left.
  EXPECT_GT(countPixels(*img, x + 16, y + 12, x + 220, y + 32, reportGreen), 60);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const data::RGBA want = data::GetSynergyByID(rows[i].id)->Color;
    const int top = y + 48 + 48 * static_cast<int>(i);
    const auto own = [&](engine::RGBA c) {
      return std::abs(c.R - want.R) < 40 && std::abs(c.G - want.G) < 40 && std::abs(c.B - want.B) < 40;
    };
    // The 4 x 28 chip, then the name beside it, in the synergy's colour.
    EXPECT_GE(countPixels(*img, x + 14, top + 7, x + 18, top + 35, own), 4 * 26) << rows[i].id;
    EXPECT_GT(countPixels(*img, x + 28, top + 5, x + 260, top + 22, own), 40) << rows[i].id;
    // "+N XP" in green, its right edge 20 inside the card.
    EXPECT_GT(countPixels(*img, right - 90, top + 11, right - 20, top + 28, reportGreen), 15) << rows[i].id;
    EXPECT_EQ(countPixels(*img, right - 19, top + 11, right - 8, top + 28, reportGreen), 0) << rows[i].id;
    // The level line ("LV 1" at its shortest): blue-grey, under the name.
    const auto label = [](engine::RGBA c) { return c.B > 150 && c.R > 100 && c.R < 200 && c.B > c.R; };
    EXPECT_GE(countPixels(*img, x + 28, top + 25, x + 200, top + 38, label), 5) << rows[i].id;
  }
}

}  // namespace
}  // namespace lq::gameplay

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "gameplay_endscreentest", game);
}
