#include "internal/scenes/gameplay/tower_panel_touch.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "internal/data/init_test_env.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

// Touches the test places by hand, read by the scene once per update.
class fakeTouches final : public TouchSource {
 public:
  void AppendTouches(std::vector<panelTouch>& out) override { out.insert(out.end(), down.begin(), down.end()); }
  std::vector<panelTouch> down;
};

// A tablet with the reference layout's metrics; the screen class and the
// metrics are put back afterwards.
class TabletPanelTouchTest : public data::InitializedCatalogueTest {
 protected:
  void SetUp() override {
    saved_ = {game::CurrentScreenClass, game::RefWidth,     game::RefHeight,
              game::TopBarHeight,       game::FooterHeight, game::MinTouchTarget};
    game::CurrentScreenClass = game::ScreenClassTablet;
    game::RefWidth = 1920;
    game::RefHeight = 1080;
    game::TopBarHeight = 56;
    game::FooterHeight = 72;
    game::MinTouchTarget = 44;
    scene.sel.cachedUnlocked = {"pulse",   "splash", "beam",   "rapid", "missile",
                                "slowing", "poison", "sniper", "tesla", "disruptor"};
    scene.touchSource = &touches;
    for (auto* list : {&scene.activeTouchBuf, &scene.touchIDBuf}) list->reserve(Scene::kTouchCapacity);
    scene.touchIDsBefore.reserve(Scene::kTouchCapacity);
  }
  void TearDown() override {
    std::tie(game::CurrentScreenClass, game::RefWidth, game::RefHeight, game::TopBarHeight, game::FooterHeight,
             game::MinTouchTarget) = saved_;
  }

  // One update of the scene's touch step with these touches down.
  void update(std::vector<panelTouch> down) {
    touches.down = std::move(down);
    scene.collectTouches();
    scene.updateTabletTowerPanelTouch();
  }
  geom::Vec2 centreOf(std::int64_t i) {
    towerGridCell c = scene.currentTowerGridLayout().cell(i, scene.sel.panelScroll);
    return {c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2};
  }
  // A finger lands on cell i, rests `rests` further updates and lifts.
  void tap(std::int64_t i, int rests) {
    const geom::Vec2 p = centreOf(i);
    for (int k = 0; k <= rests; ++k) update({{7, p.X, p.Y, true}});
    update({});
  }

  Scene scene;
  fakeTouches touches;
  std::tuple<game::ScreenClass, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t> saved_;
};

TEST_F(TabletPanelTouchTest, ARestOfTwentyFourUpdatesSelectsAndTwentyFiveDoesNot) {
  struct Case {
    int rests;
    bool selects;
  };
  for (const Case c :
       {Case{0, true}, Case{1, true}, Case{23, true}, Case{24, true}, Case{25, false}, Case{40, false}}) {
    scene.sel.tower.clear();
    tap(2, c.rests);
    EXPECT_EQ(scene.sel.tower == "beam", c.selects) << c.rests << " updates at rest";
    EXPECT_FALSE(scene.phone.towerPanel.touchActive);
  }
}

TEST_F(TabletPanelTouchTest, TheLandingAndTheLiftAreConsumed) {
  const geom::Vec2 p = centreOf(0);
  update({{3, p.X, p.Y, true}});
  EXPECT_TRUE(scene.touchConsumed);
  EXPECT_TRUE(scene.phone.towerPanel.touchActive);
  update({});
  EXPECT_TRUE(scene.touchConsumed);
  EXPECT_EQ(scene.sel.tower, "pulse");
  update({});
  EXPECT_FALSE(scene.touchConsumed);
}

TEST_F(TabletPanelTouchTest, AMoveOfTwelvePixelsStillTapsThirteenScrolls) {
  // Enough content to scroll: the panel is clamped to the screen.
  scene.sel.cachedUnlocked.insert(scene.sel.cachedUnlocked.end(),
                                  {"pulse", "splash", "beam", "rapid", "missile", "slowing", "poison", "sniper"});
  ASSERT_GT(scene.currentTowerGridLayout().maxScroll(), 20);
  scene.sel.panelScroll = 20;
  const geom::Vec2 p = centreOf(2);
  update({{1, p.X, p.Y, true}});
  update({{1, p.X + 12, p.Y - 12, true}});
  update({});
  EXPECT_EQ(scene.sel.tower, "beam");
  EXPECT_DOUBLE_EQ(scene.sel.panelScroll, 20);

  scene.sel.tower.clear();
  update({{2, p.X, p.Y, true}});
  update({{2, p.X, p.Y - 13, true}});
  EXPECT_TRUE(scene.phone.towerPanel.dragging);
  EXPECT_DOUBLE_EQ(scene.sel.panelScroll, 33);  // the content follows the finger up
  update({{2, p.X, p.Y + 100, true}});
  EXPECT_DOUBLE_EQ(scene.sel.panelScroll, 0);  // clamped at the top
  update({});
  EXPECT_EQ(scene.sel.tower, "");
}

TEST_F(TabletPanelTouchTest, WhatNeverTaps) {
  const geom::Vec2 p = centreOf(1);
  // A second finger during the press.
  update({{1, p.X, p.Y, true}});
  update({{1, p.X, p.Y, true}, {2, 900, 500, true}});
  update({});
  EXPECT_EQ(scene.sel.tower, "");
  // A finger whose position cannot be read while down.
  update({{3, p.X, p.Y, true}});
  update({{3, 0, 0, false}});
  update({});
  EXPECT_EQ(scene.sel.tower, "");
  // A finger landing off the panel, and two landing at once.
  update({{4, 900, 500, true}});
  EXPECT_FALSE(scene.phone.towerPanel.touchActive);
  update({});
  update({{5, p.X, p.Y, true}, {6, p.X, p.Y + 5, true}});
  EXPECT_FALSE(scene.phone.towerPanel.touchActive);
  update({});
  // The panel blocked by the layout.
  scene.phone.towerPanel.layoutBlockTouches = true;
  tap(1, 0);
  EXPECT_EQ(scene.sel.tower, "");
  // And a desktop, where nothing is a finger.
  scene.phone.towerPanel.layoutBlockTouches = false;
  game::CurrentScreenClass = game::ScreenClassDesktop;
  tap(1, 0);
  EXPECT_EQ(scene.sel.tower, "");
}

}  // namespace
}  // namespace lq::gameplay
