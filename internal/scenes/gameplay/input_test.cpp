#include "internal/scenes/gameplay/build_actions_test_util.h"
#include "internal/scenes/gameplay/tower_roster.h"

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
