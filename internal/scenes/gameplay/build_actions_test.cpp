#include <cmath>
#include <limits>

#include "internal/scenes/gameplay/build_actions_test_util.h"
#include "internal/scenes/gameplay/match_connection_test_util.h"

namespace lq::gameplay::testing {
namespace {

// The test route runs along y = 100 from x = 0 to its core at x = 1000.
TEST_F(BuildTest, RouteAndCoreClearanceScaleWithTheWorld) {
  struct Case {
    double scale, x, y;
    bool allowed;
  };
  const Case cases[] = {
      {1.0, 500, 145, true},    // exactly 45 from the route
      {1.0, 500, 144.9, false},
      {2.0, 500, 190, true},    // 45 × 2
      {2.0, 500, 189.9, false},
      {1.0, 1000, 180, true},   // exactly 80 from the core (and 80 from the route's end)
      {1.0, 1000, 179.9, false},
      {1.0, 1300, 100, true},   // past the core, in the open
      {1.0, 300, 1060, true},   // the game area's corner is inside
      {1.0, 299.9, 600, false},
      {1.0, 1900.1, 600, false},
  };
  for (const Case& c : cases) {
    SetWorldScale(c.scale);
    EXPECT_EQ(scene->canPlaceTowerForPlayer(c.x, c.y, 0), c.allowed)
        << "scale " << c.scale << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(BuildTest, NonFinitePointsAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(scene->canPlaceTowerForPlayer(nan, 600, 0));
  EXPECT_FALSE(scene->canPlaceTowerForPlayer(600, inf, 0));
}

// Each standing tower keeps its own size plus 20 free; the newcomer's size
// does not matter.
TEST_F(BuildTest, StandingTowersKeepTheirOwnFootprint) {
  data::TowerDef small = *data::GetTower("pulse"), large = small;
  small.Size = 10;
  large.Size = 30;
  ASSERT_NE(scene->placeTowerCore(&small, 600, 600, 0), nullptr);
  ASSERT_NE(scene->placeTowerCore(&large, 1200, 600, 0), nullptr);
  struct Case {
    double x, y;
    bool allowed;
  };
  const Case cases[] = {
      {630, 600, true},     // 10 + 20 from the small one
      {629.9, 600, false},
      {1250, 600, true},    // 30 + 20 from the large one
      {1249.9, 600, false},
      {1200, 650, true},
      {1200, 630, false},   // 10 + 20 would do for the small one, not here
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scene->canPlaceTowerForPlayer(c.x, c.y, 0), c.allowed) << c.x << ", " << c.y;
  }
}

TEST_F(BuildTest, PlacingChargesRecordsAndOpensTheUndoWindow) {
  Tower* t = Place("pulse", 600, 600);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(scene->currency, 10000 - 50);
  EXPECT_EQ(scene->undo.tower, t);
  EXPECT_DOUBLE_EQ(scene->localUndoRemaining(), 3.0);
  EXPECT_EQ(audio.Count(kSoundPlace), 1);
  ASSERT_EQ(replay.actions.size(), 1u);
  EXPECT_EQ(replay.actions[0].Type, ActionType::PlaceTower);
  EXPECT_EQ(replay.actions[0].TowerDefID, "pulse");
  EXPECT_EQ(replay.actions[0].TowerID, t->ID);
  EXPECT_EQ(replay.actions[0].PosX, 600);
  const mcpEvent& ev = scene->mcpEvents[scene->mcpEvents.size() - 1];
  EXPECT_EQ(ev.Kind, "tower_place");
  EXPECT_EQ(ev.Detail(), "pulse");
}

TEST_F(BuildTest, UndoRefundsInFullOnlyWithinThreeSeconds) {
  struct Case {
    double after;
    bool undone;
  };
  for (const Case c : {Case{2.9, true}, Case{3.0, false}, Case{3.5, false}}) {
    SetUp();
    Tower* t = Place("pulse", 600, 600);
    Advance(c.after);
    scene->undoLastPlacement();
    EXPECT_EQ(scene->combat.towers.empty(), c.undone) << c.after;
    EXPECT_EQ(scene->currency, c.undone ? 10000 : 10000 - 50) << c.after;
    if (c.undone) {
      EXPECT_EQ(replay.actions.back().Type, ActionType::UndoPlacement);
      EXPECT_EQ(replay.actions.back().TowerID, t->ID);
    }
  }
}

TEST_F(BuildTest, AnUpgradeEndsTheUndoWindow) {
  Tower* t = Place("pulse", 600, 600);
  ASSERT_TRUE(scene->upgradeTower(t));
  EXPECT_EQ(scene->localUndoRemaining(), 0);
  scene->undoLastPlacement();
  EXPECT_EQ(scene->combat.towers.size(), 1u);
}

TEST_F(BuildTest, SaleRefundsSixtyPercentOfEachPurchase) {
  Tower* t = Place("pulse", 600, 600);
  ASSERT_TRUE(scene->upgradeTower(t));
  ASSERT_TRUE(scene->upgradeTower(t));
  EXPECT_EQ(scene->towerSellValue(t), 78);  // 30 + 18 + 30
  const std::int64_t before = scene->currency;
  scene->sellTower(t);
  EXPECT_EQ(scene->currency, before + 78);
  EXPECT_TRUE(scene->combat.towers.empty());
  EXPECT_EQ(scene->mcpEvents[scene->mcpEvents.size() - 1].Kind, "tower_sell");
}

TEST_F(BuildTest, ASoldTowerLeavesTheSelectionSoItCannotBeSoldTwice) {
  Tower* t = Place("pulse", 600, 600);
  scene->selectTower(t);
  const std::int64_t before = scene->currency;
  scene->sellTower(t);
  scene->sellAllSelected();
  EXPECT_EQ(scene->currency, before + 30);
}

TEST_F(BuildTest, UpgradePriceFollowsCostAndStarFactors) {
  Tower* t = Place("beam", 600, 600);
  t->CostMult = 1.5;
  scene->starUpgradeCostMult = 0.9;
  EXPECT_EQ(scene->towerUpgradePrice(*t), 81);  // trunc(trunc(60 × 1.5) × 0.9)
  scene->custom.maxUpgrade = 0;
  EXPECT_FALSE(scene->upgradeTower(t));
  scene->custom.maxUpgrade = -1;
  t->Level = 3;
  EXPECT_FALSE(scene->upgradeTower(t));
}

TEST_F(BuildTest, AModeCycleTakesOneAndAHalfSeconds) {
  Tower* t = Place("pulse", 600, 600);
  t->AvailableModes.assign({TowerMode{0}, TowerMode{5}});
  ASSERT_TRUE(scene->cycleTowerModeForPlayer(t, 0));
  EXPECT_EQ(t->ReconfigureTimer, 1.5);
  EXPECT_EQ(t->ReconfigureToMode, TowerMode{5});
  EXPECT_FALSE(scene->cycleTowerModeForPlayer(t, 0)) << "already reconfiguring";
  scene->updateTowers(1.49);
  EXPECT_EQ(t->ActiveMode, TowerMode{0});
  scene->updateTowers(0.02);
  EXPECT_EQ(t->ActiveMode, TowerMode{5});
  ASSERT_TRUE(scene->cycleTowerModeForPlayer(t, 0));
  EXPECT_EQ(t->ReconfigureToMode, TowerMode{0}) << "wraps to the first";
}

TEST_F(BuildTest, ModeCycleRefusals) {
  Tower* t = Place("pulse", 600, 600);
  t->AvailableModes.assign({TowerMode{0}, TowerMode{5}});
  EXPECT_FALSE(scene->cycleTowerModeForPlayer(t, 2));
  EXPECT_FALSE(scene->cycleTowerModeForPlayer(t, 1)) << "another seat's tower";
  t->CorruptionEffect = 3;
  EXPECT_FALSE(scene->cycleTowerModeForPlayer(t, 0));
  t->CorruptionEffect = 0;
  t->AvailableModes.assign({TowerMode{0}});
  EXPECT_FALSE(scene->cycleTowerModeForPlayer(t, 0));
  t->AvailableModes.assign({TowerMode{3}, TowerMode{5}, TowerMode{7}});
  ASSERT_TRUE(scene->cycleTowerModeForPlayer(t, 0));
  EXPECT_EQ(t->ReconfigureToMode, TowerMode{5}) << "an active mode outside the list goes to the second";
}

TEST_F(BuildTest, UpgradeAllBuysInSelectionOrderWhileCreditsLast) {
  Tower* a = Place("beam", 600, 600);
  Tower* b = Place("beam", 800, 600);
  scene->currency = 100;
  scene->selectTowersInRect(500, 500, 900, 700);
  ASSERT_EQ(scene->sel.towers.size(), 2u);
  audio.sounds.clear();
  EXPECT_TRUE(scene->upgradeAllSelected());
  EXPECT_EQ(a->Level, 1);
  EXPECT_EQ(b->Level, 0);
  EXPECT_EQ(scene->currency, 40);
  EXPECT_EQ(audio.Count(kSoundUpgrade), 1);
}

TEST_F(BuildTest, TheSellKeySellsEverySelectedUnlockedTowerAtOnce) {
  Place("pulse", 600, 600);
  Tower* locked = Place("pulse", 700, 600);
  Place("pulse", 800, 600);
  locked->Locked = true;
  scene->selectTowersInRect(500, 500, 900, 700);
  const std::int64_t before = scene->currency;
  scene->sellAllSelected();
  ASSERT_EQ(scene->combat.towers.size(), 1u);
  EXPECT_EQ(scene->combat.towers[0], locked);
  EXPECT_EQ(scene->currency, before + 60);
  EXPECT_TRUE(scene->sel.towers.empty());
}

TEST_F(BuildTest, AGuestOnlyProposes) {
  RecordingConnection conn;
  Tower* t = Place("pulse", 600, 600);
  scene->mp.conn = &conn;
  scene->mp.isHost = false;
  scene->localPlayerID = 1;
  scene->selectTower(t);
  EXPECT_TRUE(scene->upgradeAllSelected());
  scene->sellAllSelected();
  EXPECT_EQ(t->Level, 0);
  EXPECT_EQ(scene->combat.towers.size(), 1u);
  ASSERT_EQ(conn.sent.size(), 2u);
  EXPECT_EQ(conn.sent[0].Type, ActionType::UpgradeTower);
  EXPECT_EQ(conn.sent[1].Type, ActionType::SellTower);
  EXPECT_EQ(conn.sent[1].PlayerID, 1);
  scene->mp.conn = nullptr;
}

TEST_F(BuildTest, TargetingChoicesAreKeptOnlyWhereAllowed) {
  Tower* t = Place("pulse", 600, 600);
  scene->submitTowerTargetingChoice(t, data::TargetMode::Strongest, 1);
  EXPECT_EQ(t->TargetingOverride, data::TargetMode::Default) << "no manual targeting yet";
  t->ManualTargetUnlock = true;
  scene->submitTowerTargetingChoice(t, data::TargetMode::Strongest, 1);
  EXPECT_EQ(t->TargetingOverride, data::TargetMode::Strongest);
  EXPECT_EQ(t->TargetFilter, 1);
  EXPECT_EQ(replay.actions.back().Type, ActionType::SetTargeting);
  EXPECT_EQ(replay.actions.back().TargetingMode, data::TargetMode::Strongest);
}

}  // namespace
}  // namespace lq::gameplay::testing
