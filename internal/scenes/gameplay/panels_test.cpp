#include "internal/scenes/gameplay/build_actions_test_util.h"
#include "internal/scenes/gameplay/targeting_dialog.h"
#include "internal/scenes/gameplay/upgrade_panel_layout.h"

namespace lq::gameplay::testing {
namespace {

class Panels : public BuildTest {
 protected:
  // A press in the middle of a single-panel row of the selected tower.
  bool PressRow(double upgradePanelRows::*row) {
    const upgradePanelLayout l = scene->desktopUpgradePanelLayout(*scene->sel.placed);
    const upgradePanelRows rows = scene->upgradePanelRowTops(*scene->sel.placed, l.Y, l.RowH);
    return scene->handleUpgradeClick({l.X + l.W / 2, rows.*row + l.RowH / 2});
  }
};

TEST_F(Panels, SellingFromThePanelTakesASecondPressWithinThreeSeconds) {
  struct Case {
    double gap;
    bool sold;
  };
  for (const Case c : {Case{2.9, true}, Case{3.0, false}}) {
    SetUp();
    Tower* t = Place("pulse", 800, 500);
    scene->selectTower(t);
    ASSERT_TRUE(PressRow(&upgradePanelRows::sell));
    EXPECT_EQ(scene->sel.sellArmedTower, t);
    EXPECT_EQ(scene->combat.towers.size(), 1u) << "the first press only arms";
    Advance(c.gap);
    ASSERT_TRUE(PressRow(&upgradePanelRows::sell));
    EXPECT_EQ(scene->combat.towers.empty(), c.sold) << c.gap;
    if (!c.sold) EXPECT_EQ(scene->sel.sellArmedAt, scene->time) << "re-armed";
  }
}

TEST_F(Panels, ALockedTowerIsNeitherSoldNorArmed) {
  Tower* t = Place("pulse", 800, 500);
  t->Locked = true;
  scene->selectTower(t);
  EXPECT_TRUE(PressRow(&upgradePanelRows::sell));
  EXPECT_EQ(scene->sel.sellArmedTower, nullptr);
  EXPECT_TRUE(PressRow(&upgradePanelRows::sell));
  EXPECT_EQ(scene->combat.towers.size(), 1u);
}

TEST_F(Panels, APressBesideTheButtonsDisarmsAndIsNotTaken) {
  Tower* t = Place("pulse", 800, 500);
  scene->selectTower(t);
  PressRow(&upgradePanelRows::sell);
  const upgradePanelLayout l = scene->desktopUpgradePanelLayout(*t);
  EXPECT_FALSE(scene->handleUpgradeClick({l.X + 2, l.Y + 2}));
  EXPECT_EQ(scene->sel.sellArmedTower, nullptr);
}

TEST_F(Panels, TheUpgradeButtonAtTheTopLevelTakesThePressSilently) {
  Tower* t = Place("pulse", 800, 500);
  scene->selectTower(t);
  EXPECT_TRUE(PressRow(&upgradePanelRows::upgrade));
  EXPECT_EQ(t->Level, 1);
  EXPECT_EQ(audio.Count(kSoundUpgrade), 1);
  t->Level = 3;
  EXPECT_TRUE(PressRow(&upgradePanelRows::upgrade));
  EXPECT_EQ(audio.Count(kSoundUpgrade), 1);
}

TEST_F(Panels, TheMultiPanelSellsAllOnASecondPressOnly) {
  Place("pulse", 700, 500);
  Place("pulse", 800, 500);
  scene->selectTowersInRect(600, 400, 900, 600);
  const multiUpgradeLayout l = scene->multiUpgradePanelLayout();
  const geom::Vec2 sell{l.RowX + l.RowW / 2, l.SellY + l.RowH / 2};
  ASSERT_TRUE(scene->handleMultiUpgradeClick(sell));
  EXPECT_TRUE(scene->sel.sellAllArmed);
  ASSERT_TRUE(scene->handleMultiUpgradeClick({l.X + 5, l.Y + 5}));  // elsewhere in the panel
  EXPECT_FALSE(scene->sel.sellAllArmed);
  scene->handleMultiUpgradeClick(sell);
  scene->handleMultiUpgradeClick(sell);
  EXPECT_TRUE(scene->combat.towers.empty());
}

TEST_F(Panels, TargetingDialogRows) {
  Tower* ground = Place("pulse", 800, 500);
  Tower* both = Place("sniper", 1000, 500);
  struct Case {
    GameMode mode;
    Tower* tower;
    std::int64_t rows;
  };
  const Case cases[] = {
      {GameMode::Rogue, ground, 15},  // ten modes, the header, four filters
      {GameMode::Normal, both, 14},
      {GameMode::Normal, ground, 10},
  };
  ASSERT_FALSE(ground->Def->CanTargetFlying);
  ASSERT_TRUE(both->Def->CanTargetFlying && !both->Def->OnlyTargetFlying);
  for (const Case& c : cases) {
    scene->gameMode = c.mode;
    EXPECT_EQ(scene->targetingDialogGeometry(*c.tower).rows(), c.rows) << c.tower->Def->ID;
  }
}

TEST_F(Panels, ChoosingDefaultInTheDialogStoresMinusOne) {
  Tower* t = Place("beam", 800, 500);
  t->ManualTargetUnlock = true;
  t->TargetingOverride = data::TargetMode::Strongest;
  scene->selectTower(t);
  ASSERT_TRUE(PressRow(&upgradePanelRows::targeting));
  ASSERT_TRUE(scene->uiAnim.targetingModal);
  scene->uiAnim.targetingSlide = 1;
  const targetingDialogLayout d = scene->targetingDialogGeometry(*t);
  EXPECT_TRUE(scene->handleTargetingModalClick({d.RowX + 5, d.modeRowTop(0) + 5}));
  EXPECT_EQ(t->TargetingOverride, data::TargetMode::Default);
  EXPECT_FALSE(scene->uiAnim.targetingModal);
}

TEST_F(Panels, TheDialogKeepsTenAboveTheScreensBottom) {
  Tower* low = Place("pulse", 800, 1040);  // its panel goes above it, and the dialog with it
  const targetingDialogLayout above = scene->targetingDialogGeometry(*low);
  EXPECT_LT(above.Y, 1040 - 25 - 10);
  EXPECT_LE(above.Y + above.H, 1080 - 10);
  Tower* mid = Place("pulse", 1200, 735);  // the panel fits below, the taller dialog does not
  const targetingDialogLayout clamped = scene->targetingDialogGeometry(*mid);
  EXPECT_DOUBLE_EQ(clamped.Y + clamped.H, 1080 - 10);
}

}  // namespace
}  // namespace lq::gameplay::testing
