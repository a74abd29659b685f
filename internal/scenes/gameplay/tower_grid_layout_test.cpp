#include "internal/scenes/gameplay/tower_grid_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "internal/data/init_test_env.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"

namespace lq::gameplay {
namespace {

class TowerGridLayoutTest : public data::InitializedCatalogueTest {
 protected:
  void SetUp() override {
    game::CurrentScreenClass = game::ScreenClassDesktop;
    game::RefWidth = 1920;
    game::RefHeight = 1080;
    game::TopBarHeight = 60;
    game::FooterHeight = 72;
    game::MinTouchTarget = 42;
  }
  std::vector<data::TowerID> tenAndHero{"hero_overture", "pulse", "splash", "beam",  "rapid",  "missile",
                                        "slowing",       "poison", "sniper", "tesla", "disruptor"};
};

TEST_F(TowerGridLayoutTest, TenTowersAndAHero) {
  towerGridLayout L = computeTowerGridLayout(tenAndHero);
  EXPECT_EQ(L.columns, 2);
  EXPECT_EQ(L.heroIndex, 0);
  EXPECT_DOUBLE_EQ(L.cellW, 126);
  EXPECT_DOUBLE_EQ(L.cellH, 126 * 0.82 - 3);
  EXPECT_NEAR(L.contentH, 65 + 6 + 6 + 5 * 103.32, 1e-9);
  EXPECT_NEAR(L.panel.h, 625.6, 1e-9);
  towerGridCell hero = L.cell(0, 0);
  ASSERT_TRUE(hero.ok);
  EXPECT_DOUBLE_EQ(hero.rect.w, 258);
  EXPECT_DOUBLE_EQ(hero.rect.h, 65);
  EXPECT_DOUBLE_EQ(hero.rect.y, 112);
  towerGridCell third = L.cell(3, 0);  // third regular tower: row 1, column 0
  ASSERT_TRUE(third.ok);
  EXPECT_DOUBLE_EQ(third.rect.x, 21);
  EXPECT_NEAR(third.rect.y, 112 + 71 + 103.32, 1e-9);
  EXPECT_FALSE(L.cell(11, 0).ok);
  EXPECT_FALSE(L.cell(-1, 0).ok);
}

TEST_F(TowerGridLayoutTest, OneTowerNarrowsThePanelAndNoneEmptiesIt) {
  std::vector<data::TowerID> one{"pulse"};
  EXPECT_DOUBLE_EQ(computeTowerGridLayout(one).panel.w, 138);
  towerGridLayout empty = computeTowerGridLayout({});
  EXPECT_DOUBLE_EQ(empty.panel.w, 0);
  EXPECT_DOUBLE_EQ(empty.panel.h, 0);
  EXPECT_FALSE(empty.towerAt(20, 120, 0).hit);
}

TEST_F(TowerGridLayoutTest, TheClipsRightAndBottomEdgesHitNothing) {
  towerGridLayout L = computeTowerGridLayout(tenAndHero);
  // Every cell's centre finds that cell.
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(tenAndHero.size()); ++i) {
    towerGridCell c = L.cell(i, 0);
    towerGridHit h = L.towerAt(c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2, 0);
    EXPECT_TRUE(h.hit);
    EXPECT_EQ(h.index, i);
  }
  EXPECT_TRUE(L.towerAt(L.clip.x + 6, L.clip.y, 0).hit);
  EXPECT_FALSE(L.towerAt(L.clip.x + L.clip.w, L.clip.y + 10, 0).hit);
  // Scroll the last row down onto the clip's bottom edge.
  towerGridCell last = L.cell(10, 0);
  double bottom = L.clip.y + L.clip.h;
  double scroll = last.rect.y + 10 - bottom;
  EXPECT_FALSE(L.towerAt(last.rect.x + 5, bottom, scroll).hit);
  EXPECT_TRUE(L.towerAt(last.rect.x + 5, bottom - 0.5, scroll).hit);
}

TEST_F(TowerGridLayoutTest, OnlyTheLaterHeroHasACell) {
  std::vector<data::TowerID> ids{"hero_overture", "pulse", "hero_adagio"};
  towerGridLayout L = computeTowerGridLayout(ids);
  EXPECT_EQ(L.heroIndex, 2);
  EXPECT_FALSE(L.cell(0, 0).ok);
  towerGridCell pulse = L.cell(1, 0);
  ASSERT_TRUE(pulse.ok);
  EXPECT_DOUBLE_EQ(pulse.rect.y, 112 + 65 + 6);
}

TEST_F(TowerGridLayoutTest, HalfHiddenUnderTheHeaderSelectsOnlyByItsVisiblePart) {
  towerGridLayout L = computeTowerGridLayout(tenAndHero);
  towerGridCell first = L.cell(1, 0);
  double scroll = (first.rect.y - L.clip.y) + first.rect.h / 2;
  towerGridCell moved = L.cell(1, scroll);
  EXPECT_FALSE(L.towerAt(moved.rect.x + 5, moved.rect.y + 5, scroll).hit);
  towerGridHit h = L.towerAt(moved.rect.x + 5, L.clip.y + 1, scroll);
  EXPECT_TRUE(h.hit);
  EXPECT_EQ(h.index, 1);
  EXPECT_DOUBLE_EQ(h.rect.y, moved.rect.y);  // the full rectangle, not the visible part
}

}  // namespace
}  // namespace lq::gameplay
