#include "internal/game/layout.h"
#include "internal/scenes/gameplay/build_actions_test_util.h"
#include "internal/scenes/gameplay/tower_roster.h"
#include "internal/scenes/gameplay/upgrade_panel_layout.h"

namespace lq::gameplay::testing {
namespace {

class Input : public BuildTest {
 protected:
  BuildInputFrame Click(double x, double y) {
    BuildInputFrame f;
    f.cursor = {x, y};
    f.leftPressed = true;
    f.leftReleased = true;
    return f;
  }
  BuildInputFrame Digit(int digit, bool ctrl = false) {
    BuildInputFrame f;
    f.hotkeys.digits[static_cast<std::size_t>(digit - 1)] = true;
    f.hotkeys.ctrl = ctrl;
    return f;
  }
};

TEST_F(Input, DigitsAndTheHeroKeyAddressTheRoster) {
  scene->sel.cachedUnlocked = {"hero_overture", "pulse", "beam"};
  const auto& roster = scene->sel.cachedUnlocked;
  EXPECT_EQ(towerHotkeyLabelForIndex(roster, 0), "H");
  EXPECT_EQ(towerHotkeyLabelForIndex(roster, 1), "1");
  EXPECT_EQ(towerHotkeyLabelForIndex(roster, 2), "2");
  EXPECT_EQ(towerHotkeyLabelForIndex(roster, 3), "");
  scene->handleInput(Digit(1));
  EXPECT_EQ(scene->sel.tower, "pulse");
  BuildInputFrame hero;
  hero.hotkeys.hero = true;
  scene->handleInput(hero);
  EXPECT_EQ(scene->sel.tower, "hero_overture");
}

TEST_F(Input, ControlDigitsAddressTheSecondEight) {
  std::vector<data::TowerID> roster = {"hero_overture"};
  for (std::string_view id : data::TowerUnlockOrder) {
    if (!isHeroType(id)) roster.emplace_back(id);
  }
  ASSERT_EQ(roster.size(), 17u);
  scene->sel.cachedUnlocked = roster;
  scene->handleInput(Digit(3, true));
  EXPECT_EQ(scene->sel.tower, roster[11]) << "the 11th regular entry";
  EXPECT_EQ(towerHotkeyLabelForIndex(roster, 11), "C3");
  EXPECT_EQ(towerHotkeyLabelForIndex(roster, 16), "C8");

  scene->sel.cachedUnlocked.resize(8);
  scene->sel.tower = "pulse";
  scene->handleInput(Digit(3, true));
  EXPECT_EQ(scene->sel.tower, "pulse") << "fewer than eleven regular entries";
}

TEST_F(Input, ControlThreeNeedsElevenRegularEntries) {
  std::vector<data::TowerID> regular;
  for (std::string_view id : data::TowerUnlockOrder) {
    if (!isHeroType(id)) regular.emplace_back(id);
  }
  struct Case {
    std::size_t regularEntries;
    bool chosen;
  };
  for (const Case c : {Case{10, false}, Case{11, true}}) {
    scene->sel.cachedUnlocked = {"hero_overture"};
    scene->sel.cachedUnlocked.insert(scene->sel.cachedUnlocked.end(), regular.begin(),
                                     regular.begin() + static_cast<std::ptrdiff_t>(c.regularEntries));
    scene->sel.tower = "pulse";
    scene->handleInput(Digit(3, true));
    EXPECT_EQ(scene->sel.tower, c.chosen ? regular[10] : data::TowerID("pulse")) << c.regularEntries;
  }
}

// The wheel moves the sidebar 40 pixels a notch, only under the pointer and
// only within the content's overflow.
TEST_F(Input, TheWheelScrollsTheSidebarUnderThePointer) {
  std::vector<data::TowerID> roster = {"hero_overture"};
  for (std::string_view id : data::TowerUnlockOrder) {
    if (!isHeroType(id)) roster.emplace_back(id);
  }
  scene->sel.cachedUnlocked = roster;
  const std::int64_t height = game::RefHeight;
  game::RefHeight = 720;  // a short window: the sidebar overflows
  const towerGridLayout L = scene->currentTowerGridLayout();
  ASSERT_GT(L.maxScroll(), 80);
  const geom::Vec2 over{L.panel.x + L.panel.w / 2, L.panel.y + L.panel.h / 2};
  const geom::Vec2 field{1000, 600};
  struct Case {
    geom::Vec2 at;
    double from, wheel, to;
  };
  const Case cases[] = {
      {over, 0, -1, 40},   {over, 40, -1, 80}, {over, 40, 1, 0}, {over, 0, 1, 0}, {over, 0, -1000, L.maxScroll()},
      {field, 40, -1, 40}, {over, 40, 0, 40},
  };
  for (const Case& c : cases) {
    scene->sel.panelScroll = c.from;
    BuildInputFrame f;
    f.cursor = c.at;
    f.wheelY = c.wheel;
    scene->handleInput(f);
    EXPECT_DOUBLE_EQ(scene->sel.panelScroll, c.to) << "from " << c.from << " by " << c.wheel << " at " << c.at.X;
  }
  game::RefHeight = height;
}

TEST_F(Input, FThreeTogglesTheProfilingOverlay) {
  BuildInputFrame f3;
  f3.f3 = true;
  scene->handleInput(f3);
  EXPECT_TRUE(scene->perf.showProfiling);
  scene->handleInput(f3);
  EXPECT_FALSE(scene->perf.showProfiling);
}

// Clicks through the tick's input on the panel's sell row, the second after
// the gap, the clock stepped frame by frame.
TEST_F(Input, ThePanelsSellRowSellsOnASecondClickWithinThreeSeconds) {
  struct Case {
    int frames;
    bool sold;
  };
  for (const Case c : {Case{174, true}, Case{179, true}, Case{180, false}}) {
    SetUp();
    Tower* t = Place("pulse", 800, 500);
    scene->handleInput(Click(t->Pos.X, t->Pos.Y));
    ASSERT_EQ(scene->sel.placed, t);
    const upgradePanelLayout l = scene->desktopUpgradePanelLayout(*t);
    const upgradePanelRows rows = scene->upgradePanelRowTops(*t, l.Y, l.RowH);
    const geom::Vec2 sell{l.X + l.W / 2, rows.sell + l.RowH / 2};
    scene->handleInput(Click(sell.X, sell.Y));
    ASSERT_EQ(scene->sel.sellArmedTower, t);
    for (int i = 0; i < c.frames; ++i) Advance(1.0 / 60);
    scene->handleInput(Click(sell.X, sell.Y));
    EXPECT_EQ(scene->combat.towers.empty(), c.sold) << c.frames << " frames";
    if (!c.sold) {
      EXPECT_EQ(scene->sel.sellArmedAt, scene->time) << "re-armed";
    }
  }
}

// The undo key, the clock stepped frame by frame as the frame update does:
// 180 frames are three seconds, though the clock reads a hair under three.
TEST_F(Input, TheUndoKeyTakesAPlacementBackBeforeTheHundredAndEightiethFrame) {
  struct Case {
    int frames;
    bool undone;
  };
  for (const Case c : {Case{174, true}, Case{179, true}, Case{180, false}, Case{181, false}}) {
    SetUp();
    Tower* t = Place("pulse", 600, 600);
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < c.frames; ++i) Advance(1.0 / 60);
    BuildInputFrame undo;
    undo.pressed.set(static_cast<std::size_t>(GameAction::UndoTower));
    scene->handleInput(undo);
    EXPECT_EQ(scene->combat.towers.empty(), c.undone) << c.frames << " frames";
    EXPECT_EQ(scene->currency, c.undone ? 10000 : 10000 - 50) << c.frames << " frames";
  }
}

TEST_F(Input, TheUpgradeKeyUpgradesTheSelectionWhileCreditsLast) {
  Tower* a = Place("beam", 600, 600);
  Tower* b = Place("beam", 800, 600);
  scene->currency = 100;
  scene->selectTowersInRect(500, 500, 900, 700);
  audio.sounds.clear();
  BuildInputFrame upgrade;
  upgrade.pressed.set(static_cast<std::size_t>(GameAction::Upgrade));
  scene->handleInput(upgrade);
  EXPECT_EQ(a->Level, 1);
  EXPECT_EQ(b->Level, 0);
  EXPECT_EQ(scene->currency, 40);
  EXPECT_EQ(audio.Count(kSoundUpgrade), 1);
  EXPECT_EQ(replay.actions.back().Type, ActionType::UpgradeTower);
  EXPECT_EQ(replay.actions.back().TowerID, a->ID);
}

TEST_F(Input, NextAndPreviousWrapAroundTheRoster) {
  scene->sel.cachedUnlocked = {"pulse", "beam", "rapid"};
  scene->sel.tower.clear();
  BuildInputFrame next;
  next.pressed.set(static_cast<std::size_t>(GameAction::NextTower));
  scene->handleInput(next);
  EXPECT_EQ(scene->sel.tower, "beam") << "no type chosen: the second entry";
  scene->sel.tower.clear();
  BuildInputFrame prev;
  prev.pressed.set(static_cast<std::size_t>(GameAction::PrevTower));
  scene->handleInput(prev);
  EXPECT_EQ(scene->sel.tower, "rapid");
}

TEST_F(Input, AClickPlacesAndAClickOnATowerSelectsIt) {
  scene->sel.cachedUnlocked = {"pulse"};
  scene->sel.tower = "pulse";
  scene->handleInput(Click(800, 600));
  ASSERT_EQ(scene->combat.towers.size(), 1u);
  Tower* t = scene->combat.towers[0];
  scene->handleInput(Click(805, 600));
  EXPECT_EQ(scene->sel.placed, t);
  EXPECT_EQ(scene->combat.towers.size(), 1u);
  audio.sounds.clear();
  scene->handleInput(Click(500, 110));  // clears the selection first
  scene->handleInput(Click(500, 110));  // on the route
  EXPECT_EQ(audio.Count(kSoundUICancel), 1);
  EXPECT_EQ(scene->combat.towers.size(), 1u);
}

TEST_F(Input, ADragOfFiveOrMoreSelectsByRectangle) {
  Tower* a = Place("pulse", 700, 600);
  Tower* b = Place("pulse", 900, 600);
  BuildInputFrame press;
  press.cursor = {650, 550};
  press.leftPressed = true;
  scene->handleInput(press);
  EXPECT_TRUE(scene->sel.isDragging);
  BuildInputFrame release;
  release.cursor = {950, 650};
  release.leftReleased = true;
  scene->handleInput(release);
  ASSERT_EQ(scene->sel.towers.size(), 2u);
  EXPECT_EQ(scene->sel.towers[0], a);
  EXPECT_EQ(scene->sel.towers[1], b);
  EXPECT_EQ(scene->sel.placed, nullptr);
}

TEST_F(Input, TheSellKeySellsWithoutArming) {
  Tower* t = Place("pulse", 700, 600);
  scene->selectTower(t);
  BuildInputFrame sell;
  sell.pressed.set(static_cast<std::size_t>(GameAction::Sell));
  scene->handleInput(sell);
  EXPECT_TRUE(scene->combat.towers.empty());
}

TEST_F(Input, AControllerConfirmWithTheVirtualCursorClicksAtOnce) {
  scene->sel.tower = "pulse";
  BuildInputFrame confirm;
  confirm.cursor = {800, 600};
  confirm.virtualCursorActive = true;
  confirm.gpPressed.set(static_cast<std::size_t>(GameAction::Confirm));
  confirm.pressed.set(static_cast<std::size_t>(GameAction::Confirm));
  scene->handleInput(confirm);
  EXPECT_EQ(scene->combat.towers.size(), 1u);
}

TEST_F(Input, TheEnemyCursorReachesSizePlusEightOrThirty) {
  struct Case {
    double size, distance;
    bool selectable;
  };
  const Case cases[] = {{40, 48, true}, {40, 48.1, false}, {10, 30, true}, {10, 30.1, false}};
  for (const Case& c : cases) {
    SetUp();
    data::EnemyDef def = *data::GetEnemy("basic");
    def.Size = c.size;
    Enemy* e = Spawn("basic", 800);
    e->Def = &def;
    e->Pos = {800, 400};
    scene->rebuildSpatialGrid();
    EXPECT_EQ(scene->CursorSelectableAt(800 + c.distance, 400), c.selectable)
        << "size " << c.size << " at " << c.distance;
  }
}

TEST_F(Input, ADragOfFiveHidesTheSelectableCursor) {
  Enemy* e = Spawn("basic", 800);
  e->Pos = {800, 400};
  scene->rebuildSpatialGrid();
  scene->sel.isDragging = true;
  scene->sel.dragStart = {795.1, 400};
  EXPECT_TRUE(scene->CursorSelectableAt(800, 400)) << "4.9 from the start";
  scene->sel.dragStart = {795, 400};
  EXPECT_FALSE(scene->CursorSelectableAt(800, 400)) << "5.0 from the start";
}

TEST_F(Input, NoEnemiesMeansNoSelectableCursor) {
  EXPECT_FALSE(scene->CursorSelectableAt(800, 400));
}

}  // namespace
}  // namespace lq::gameplay::testing
