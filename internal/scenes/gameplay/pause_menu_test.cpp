// The pause menu: its list geometry, its items by mode and screen class, and
// what opening, navigating, clicking and leaving it do to the encounter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/game/scene.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

game::UILayoutMetrics desktop(double w = 1920, double h = 1080) {
  game::UILayoutMetrics m;
  m.Screen = m.Safe = {0, 0, w, h};
  m.MinTouchTarget = 42;
  return m;
}

TEST(PauseListLayout, SixRowsSitInTheMiddleOfTheDesktop) {
  const pauseListLayout l = pauseListLayoutFor(desktop(), false, 6);
  EXPECT_EQ(l.panel, (game::UIRect{760, 300, 400, 480}));
  EXPECT_EQ(l.body, (game::UIRect{810, 370, 300, 360}));
  for (std::int64_t i = 0; i < 6; ++i) {
    EXPECT_EQ(l.row(i, 0), (game::UIRect{810, 370 + 62.0 * static_cast<double>(i), 300, 50})) << i;
  }
  EXPECT_EQ(l.maxScroll(), 0);
  EXPECT_EQ(l.back, game::UIRect{});
}

TEST(PauseListLayout, RowsWithABackButtonHaveNoGaps) {
  const pauseListLayout l = pauseListLayoutFor(desktop(), true, 5);
  EXPECT_EQ(l.panel.W, 440);
  EXPECT_EQ(l.rowWidth, 380);
  EXPECT_EQ(l.row(1, 0).Y, l.body.Y + 50);
  EXPECT_EQ(l.back.W, 300);
  EXPECT_EQ(l.back.H, 50);
  EXPECT_EQ(l.back.Y, l.body.Bottom() + 12);
  EXPECT_EQ(l.hit(l.back.X + 1, l.back.Y + 1, 0), 5);
}

TEST(PauseListLayout, PointsHitRowsButNotTheirBottomEdgesOrTheGaps) {
  const pauseListLayout l = pauseListLayoutFor(desktop(), false, 6);
  struct Case {
    double x, y;
    std::int64_t want;
  };
  for (const Case& c : std::vector<Case>{{810, 370, 0},
                                         {1109, 419, 0},
                                         {900, 420, -1},  // row 0's bottom edge is in the gap
                                         {900, 431, -1},
                                         {900, 432, 1},
                                         {900, 680, 5},
                                         {1110, 400, -1},
                                         {700, 400, -1},
                                         {900, 300, -1}}) {
    EXPECT_EQ(l.hit(c.x, c.y, 0), c.want) << c.x << "," << c.y;
  }
}

TEST(PauseListLayout, AShortScreenScrollsAndRevealKeepsTheSelectedRowInView) {
  const pauseListLayout l = pauseListLayoutFor(desktop(1920, 400), false, 6);
  EXPECT_EQ(l.panel.H, 380);
  EXPECT_EQ(l.body.H, 260);
  EXPECT_EQ(l.maxScroll(), 100);
  pauseScrollState s;
  s.reveal(l.row(5, s.offset), l.body, l.maxScroll());
  EXPECT_EQ(s.offset, 100);
  EXPECT_EQ(l.row(5, s.offset).Bottom(), l.body.Bottom());
  s.reveal(l.row(0, s.offset), l.body, l.maxScroll());
  EXPECT_EQ(s.offset, 0);
  s.offset = 500;
  s.clamp(l.maxScroll());
  EXPECT_EQ(s.offset, 100);
  EXPECT_EQ(l.hit(900, l.body.Y + 1, 100), 1) << "scrolled rows are hit where they are drawn";
}

std::vector<std::string> labels(GameMode mode, bool phone) {
  std::vector<std::string> out;
  for (std::int64_t row = 0; row < pauseMenuRootVisibleCount(mode, phone); ++row) {
    out.emplace_back(pauseMenuItemLabel(mode, pauseMenuRootVisibleItemAt(mode, phone, row)));
  }
  return out;
}

TEST(PauseMenuItems, TheListFollowsTheModeAndTheScreenClass) {
  using V = std::vector<std::string>;
  const std::string common[] = {"RESUME", "SETTINGS", "STATS", "CONTROLS", "RESTART LEVEL"};
  struct Case {
    GameMode mode;
    std::string leave;
  };
  for (const Case& c : std::vector<Case>{{GameMode::Normal, "STAGE SELECT"},
                                         {GameMode::Endless, "STAGE SELECT"},
                                         {GameMode::Custom, "MAP EDITOR"},
                                         {GameMode::Tutorial, "SKIP TUTORIAL"},
                                         {GameMode::Rogue, "ABANDON RUN"},
                                         {GameMode::HeroShowcase, "SKIP INTRO"}}) {
    V want(std::begin(common), std::end(common));
    want.push_back(c.leave);
    EXPECT_EQ(labels(c.mode, false), want) << c.leave;
  }
  EXPECT_EQ(labels(GameMode::Versus, false), (V{"RETURN TO MATCH", "LEAVE MATCH"}));
  EXPECT_EQ(labels(GameMode::Versus, true), (V{"RETURN TO MATCH", "LEAVE MATCH"}));
  EXPECT_EQ(labels(GameMode::Tutorial, true), (V{"RESUME", "SETTINGS", "STATS", "RESTART LEVEL", "SKIP TUTORIAL"}));
  EXPECT_EQ(pauseMenuRootVisibleIndexOf(GameMode::Normal, true, kPauseControls), -1);
  EXPECT_EQ(pauseMenuRootVisibleIndexOf(GameMode::Versus, false, kPauseLeave), 1);
  EXPECT_EQ(pauseMenuItemLabel(GameMode::Normal, 6), "");
  EXPECT_EQ(pauseMenuItemColour(kPauseLeave), (engine::RGBA{255, 50, 50, 255}));
  EXPECT_EQ(pauseMenuItemColour(kPauseControls), (engine::RGBA{180, 80, 255, 255}));
  EXPECT_EQ(pauseMenuTitle(GameMode::Versus), "VERSUS // MATCH MENU");
  EXPECT_EQ(pauseMenuTitle(GameMode::Tutorial), "MENU");
}

TEST(PauseMenuItems, ARowIsPressedOnlyWhileHoveredWithTheButtonDown) {
  struct Case {
    bool selected, hovered, held;
    std::uint8_t want;
  };
  for (const Case& c : std::vector<Case>{{false, false, false, 0},
                                         {false, true, false, 1},
                                         {true, false, false, 2},
                                         {true, true, false, 2},
                                         {true, true, true, 3},
                                         {false, false, true, 0},
                                         {true, false, true, 2}}) {
    EXPECT_EQ(pauseMenuSurfaceState(c.selected, c.hovered, c.held), c.want);
  }
}

struct recordingActions : ReplayRecorder {
  std::vector<ActionType> sent;
  void RecordAction(const Action& a) override { sent.push_back(a.Type); }
};

struct recordingSetter : SceneSetter {
  std::vector<std::int64_t> asked;
  void SetScene(std::int64_t id) override { asked.push_back(id); }
};

class PauseMenu : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene->replayRecorder = &actions;
    scene->sceneSetter = &setter;
  }
  void TearDown() override { scene.reset(); }
  // One tick of the menu's input with these presses.
  bool Tick(std::initializer_list<GameAction> pressed, geom::Vec2 cursor = {0, 0}, bool click = false) {
    BuildInputFrame in;
    for (GameAction a : pressed) in.pressed[static_cast<std::size_t>(a)] = true;
    in.cursor = cursor;
    in.leftPressed = click;
    return scene->updatePauseMenuFrame(1.0 / 60, in);
  }
  recordingActions actions;
  recordingSetter setter;
  testing::RecordingSaveManager saves;
};

TEST_F(PauseMenu, EscapePausesWithTheMenuAndTheSimulationStandsStill) {
  EXPECT_TRUE(Tick({GameAction::Cancel}));
  EXPECT_EQ(scene->state, GameState::Paused);
  EXPECT_TRUE(scene->pause.open);
  EXPECT_EQ(scene->pause.selected, kPauseResume);
  EXPECT_TRUE(scene->scoreSkill.paused);
  EXPECT_EQ(actions.sent, std::vector<ActionType>{ActionType::Pause});
  const std::uint32_t tick = scene->replayTick;
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(scene->Update().has_value());
  EXPECT_EQ(scene->replayTick, tick);
  EXPECT_DOUBLE_EQ(scene->pause.anim, 1.0) << "the fade-in takes 0.2 s";
  EXPECT_TRUE(Tick({GameAction::Cancel}));
  EXPECT_FALSE(scene->pause.open);
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_EQ(actions.sent, (std::vector<ActionType>{ActionType::Pause, ActionType::ResumeReady}));
}

TEST_F(PauseMenu, ThePauseKeyPausesWithoutTheMenuAndResumesOnTheNextPress) {
  EXPECT_FALSE(Tick({GameAction::Pause}));
  EXPECT_EQ(scene->state, GameState::Paused);
  EXPECT_FALSE(scene->pause.open);
  EXPECT_FALSE(Tick({GameAction::Pause}));
  EXPECT_EQ(scene->state, GameState::Playing);
}

TEST_F(PauseMenu, AControllersPauseButtonOpensTheMenu) {
  BuildInputFrame in;
  in.pressed[static_cast<std::size_t>(GameAction::Pause)] = true;
  in.gpPressed[static_cast<std::size_t>(GameAction::Pause)] = true;
  in.virtualCursorActive = true;
  scene->updatePauseMenuFrame(1.0 / 60, in);
  EXPECT_EQ(scene->state, GameState::Paused);
  EXPECT_TRUE(scene->pause.open);
}

TEST_F(PauseMenu, NothingOpensOutsidePlayAndVersusKeepsPlaying) {
  for (GameState s : {GameState::Briefing, GameState::Victory, GameState::Defeat}) {
    scene->state = s;
    EXPECT_FALSE(scene->pauseAndOpenMenu());
    EXPECT_FALSE(scene->pauseAndOpenStats());
    EXPECT_FALSE(scene->pause.open);
  }
  scene->state = GameState::Playing;
  scene->gameMode = GameMode::Versus;
  EXPECT_FALSE(scene->requestPauseFromLocalInput());
  EXPECT_FALSE(scene->pauseAndOpenStats()) << "Tab opens nothing in versus";
  EXPECT_TRUE(scene->pauseAndOpenMenu());
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_FALSE(scene->pauseMenuBlocksSimulation());
  EXPECT_TRUE(scene->versusMatchMenuOpen());
  EXPECT_TRUE(actions.sent.empty());
}

TEST_F(PauseMenu, UpWrapsToTheLastRowAndHoverFollowsThePointer) {
  scene->gameMode = GameMode::Tutorial;
  ASSERT_TRUE(scene->pauseAndOpenMenu());
  Tick({GameAction::NavUp}, {10, 10});
  EXPECT_EQ(scene->pause.selected, kPauseLeave);
  Tick({GameAction::NavDown}, {10, 10});
  EXPECT_EQ(scene->pause.selected, kPauseResume);
  Tick({}, {900, 370 + 62 * 2 + 10});
  EXPECT_EQ(scene->pause.selected, kPauseStats);
  Tick({}, {900, 370 + 62 * 2 + 55});
  EXPECT_EQ(scene->pause.selected, kPauseStats) << "a gap keeps the selection";
}

TEST_F(PauseMenu, SkipTutorialCompletesItAndAsksForTheHub) {
  scene->SetSaveManager(&saves);
  scene->gameMode = GameMode::Tutorial;
  ASSERT_TRUE(scene->pauseAndOpenMenu());
  Tick({GameAction::NavUp}, {10, 10});
  Tick({GameAction::Confirm}, {10, 10});
  EXPECT_FALSE(scene->pause.open);
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});
  EXPECT_EQ(saves.Count("SetTutorialCompleted 1"), 1);
}

TEST_F(PauseMenu, LeavingGoesToTheHubOrTheEditor) {
  for (GameMode mode : {GameMode::Normal, GameMode::Custom}) {
    scene->gameMode = mode;
    scene->state = GameState::Playing;
    ASSERT_TRUE(scene->pauseAndOpenMenu());
    scene->activatePauseMenuItem(kPauseLeave);
    EXPECT_FALSE(scene->pause.open);
  }
  EXPECT_EQ(setter.asked, (std::vector<std::int64_t>{game::SceneStageSelect, game::SceneMapEditor}));
}

TEST_F(PauseMenu, ClicksActivateRowsAndAClickOffThemResumes) {
  ASSERT_TRUE(scene->pauseAndOpenMenu());
  Tick({}, {900, 370 + 62 * 2 + 10}, true);
  EXPECT_TRUE(scene->pause.statsOpen);
  EXPECT_FALSE(scene->pause.statsDirect);
  Tick({GameAction::Cancel});
  EXPECT_FALSE(scene->pause.statsOpen);
  EXPECT_TRUE(scene->pause.open);
  EXPECT_EQ(scene->pause.selected, kPauseStats) << "back on the list with STATS selected";
  EXPECT_EQ(scene->state, GameState::Paused);
  Tick({}, {900, 370 + 62 + 55}, true);  // the gap under SETTINGS
  EXPECT_FALSE(scene->pause.open);
  EXPECT_EQ(scene->state, GameState::Playing);
}

TEST_F(PauseMenu, PagesOpenedByTheirKeysCloseTheMenuOnTheWayBack) {
  BuildInputFrame tab;
  tab.tab = true;
  EXPECT_TRUE(scene->pauseAndOpenStats());
  EXPECT_TRUE(scene->pause.statsDirect);
  EXPECT_EQ(scene->state, GameState::Paused);
  scene->updatePauseMenuFrame(1.0 / 60, tab);
  EXPECT_FALSE(scene->pause.open);
  EXPECT_EQ(scene->state, GameState::Playing);

  BuildInputFrame slash;
  slash.slash = true;
  EXPECT_TRUE(scene->updatePauseMenuFrame(1.0 / 60, slash));
  EXPECT_TRUE(scene->pause.controlsOpen);
  EXPECT_TRUE(scene->pause.controlsDirect);
  scene->updatePauseMenuFrame(1.0 / 60, slash);
  EXPECT_FALSE(scene->pause.open);
  EXPECT_EQ(scene->state, GameState::Playing);

  ASSERT_TRUE(scene->pauseAndOpenMenu());
  scene->activatePauseMenuItem(kPauseSettings);
  EXPECT_TRUE(scene->pause.settings);
  Tick({GameAction::Confirm});
  EXPECT_FALSE(scene->pause.settings);
  EXPECT_EQ(scene->pause.selected, kPauseSettings);
  EXPECT_TRUE(scene->pause.open);
}

TEST_F(PauseMenu, TheFadeRestartsOnlyFromClosed) {
  ASSERT_TRUE(scene->pauseAndOpenMenu());
  for (int i = 0; i < 6; ++i) Tick({});
  const double anim = scene->pause.anim;
  EXPECT_NEAR(anim, 0.5, 1e-9);
  scene->activatePauseMenuItem(kPauseStats);
  EXPECT_EQ(scene->pause.anim, anim);
}

}  // namespace
}  // namespace lq::gameplay
