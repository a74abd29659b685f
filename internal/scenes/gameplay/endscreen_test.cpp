// The post-run report's rules: the follow-up actions of each mode and what
// they do, the keys that reach them, the number formats, the damage
// timeline, the report's geometry and the reset between encounters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "internal/data/difficulty.h"
#include "internal/data/gauntlet.h"
#include "internal/data/towers.h"
#include "internal/game/scene.h"
#include "internal/scenes/gameplay/draw_ui_endscreen.h"
#include "internal/scenes/gameplay/endscreen_overview.h"
#include "internal/scenes/gameplay/endscreen_text.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using testing::SceneTest;

struct recordingSetter : SceneSetter {
  std::vector<std::int64_t> asked;
  void SetScene(std::int64_t id) override { asked.push_back(id); }
};

std::vector<std::string> labels(std::span<const endScreenAction> list) {
  std::vector<std::string> out;
  for (const endScreenAction& a : list) out.emplace_back(a.Label);
  return out;
}

class EndScreenTest : public SceneTest {
 protected:
  static void SetUpTestSuite() {
    SceneTest::SetUpTestSuite();
    gameplay::Init();
  }
  void SetUp() override {
    SceneTest::SetUp();
    scene->sceneSetter = &setter;
  }
  void decide(GameMode mode, std::int64_t level, GameState result) {
    scene->gameMode = mode;
    scene->levelNum = level;
    scene->state = result;
  }
  recordingSetter setter;
};

TEST_F(EndScreenTest, ActionsFollowTheModeAndTheResult) {
  struct row {
    const char* what;
    GameMode mode;
    std::int64_t level;
    GameState result;
    std::vector<std::string> want;
  };
  const std::vector<row> rows = {
      {"stage 14 won", GameMode::Normal, 14, GameState::Victory, {"MENU", "RETRY", "STAGE 15"}},
      {"last stage won", GameMode::Normal, 15, GameState::Victory, {"MENU", "RETRY"}},
      {"stage 75 won", GameMode::Normal, 75, GameState::Victory, {"CREDITS", "RETRY"}},
      {"stage lost", GameMode::Normal, 3, GameState::Defeat, {"MENU", "RETRY"}},
      {"tutorial won", GameMode::Tutorial, 1, GameState::Victory, {"CONTINUE"}},
      {"tutorial lost", GameMode::Tutorial, 1, GameState::Defeat, {"MENU", "RETRY"}},
      {"custom lost", GameMode::Custom, 1, GameState::Defeat, {"EDITOR", "RETRY"}},
      {"maze won, no maze label", GameMode::Maze, 4, GameState::Victory, {"MENU", "RETRY", "NEXT"}},
      {"last maze won", GameMode::Maze, 30, GameState::Victory, {"MENU", "RETRY"}},
      {"endless lost", GameMode::Endless, 1, GameState::Defeat, {"MENU", "RETRY"}},
      {"synesthesia won", GameMode::Synesthesia, 1, GameState::Victory, {"CONTINUE"}},
      {"undecided", GameMode::Normal, 1, GameState::Playing, {}},
  };
  for (const row& r : rows) {
    decide(r.mode, r.level, r.result);
    EXPECT_EQ(labels(scene->endScreenAvailableActions()), r.want) << r.what;
  }
}

TEST_F(EndScreenTest, TrainingGauntletVersusAndCoopHaveTheirOwnFooters) {
  decide(GameMode::Normal, 2, GameState::Victory);
  scene->trainingLesson = "basics";
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), std::vector<std::string>{"BACK TO TRAINING"});
  scene->trainingLesson.clear();

  const data::GauntletDef& g = data::AllGauntlets().front();
  decide(GameMode::Gauntlet, g.Levels.back(), GameState::Victory);
  scene->gauntletDef = &g;
  scene->gauntletLevelIndex = static_cast<std::int64_t>(g.Levels.size()) - 1;
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), (std::vector<std::string>{"COMPLETE", "ABANDON"}));
  scene->gauntletLevelIndex = 0;
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), (std::vector<std::string>{"NEXT", "ABANDON"}));
  scene->state = GameState::Defeat;
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), (std::vector<std::string>{"RETRY", "ABANDON"}));

  decide(GameMode::Versus, 1, GameState::Defeat);
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), std::vector<std::string>{"LEAVE MATCH"});
  scene->matchSync.versusBotDifficulty = 3;
  const auto versus = scene->endScreenAvailableActions();
  EXPECT_EQ(labels(versus), (std::vector<std::string>{"LEAVE MATCH", "REMATCH BOT"}));
  EXPECT_TRUE(versus[1].Primary);

  // A co-op result not yet stored here: the first press only arms the
  // confirmation, the second within 300 control ticks leaves.
  decide(GameMode::Coop, 1, GameState::Victory);
  scene->matchSync = {.terminalBuilt = true, .terminalLocalPersisted = false, .controlTick = 1000};
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), std::vector<std::string>{"ABANDON RESULT SYNC"});
  EXPECT_TRUE(scene->performEndScreenAction(endScreenActionID::Leave));
  EXPECT_TRUE(setter.asked.empty());
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), std::vector<std::string>{"CONFIRM: END UNSYNCED SESSION"});
  scene->matchSync.controlTick = 1301;
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), std::vector<std::string>{"ABANDON RESULT SYNC"});
  EXPECT_TRUE(scene->performEndScreenAction(endScreenActionID::Leave));
  EXPECT_TRUE(setter.asked.empty());
  EXPECT_TRUE(scene->performEndScreenAction(endScreenActionID::Leave));
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});
}

TEST_F(EndScreenTest, LeavingAsksForTheHubAndStaleActionsAreRefused) {
  decide(GameMode::Normal, 3, GameState::Victory);
  EXPECT_FALSE(scene->performEndScreenAction(endScreenActionID::Abandon));
  EXPECT_TRUE(setter.asked.empty());
  EXPECT_TRUE(scene->performEndScreenAction(endScreenActionID::Leave));
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});

  setter.asked.clear();
  decide(GameMode::Normal, 75, GameState::Victory);
  EXPECT_TRUE(scene->performEndScreenAction(endScreenActionID::Leave));
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneCredits});
}

TEST_F(EndScreenTest, RetryAndNextReenterTheStageInPlace) {
  scene->SetLevel(1);
  scene->OnEnter();
  decide(GameMode::Normal, 1, GameState::Victory);
  scene->endScreen.tabs.initialize();
  EXPECT_TRUE(scene->performEndScreenAction(endScreenActionID::Retry));
  EXPECT_TRUE(setter.asked.empty());
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_EQ(scene->levelNum, 1);
  EXPECT_FALSE(scene->endScreen.tabs.initialized);

  scene->state = GameState::Victory;
  EXPECT_TRUE(scene->performEndScreenAction(endScreenActionID::Next));
  EXPECT_TRUE(setter.asked.empty());
  EXPECT_EQ(scene->levelNum, 2);
  EXPECT_EQ(scene->state, GameState::Playing);
  scene->OnExit();
}

TEST_F(EndScreenTest, KeysMapOntoTheFooter) {
  const endScreenSafeLayout layout = currentEndScreenLayout(2);
  auto press = [](input::GameAction a) {
    endScreenInput in;
    in.pressed.set(static_cast<std::size_t>(a));
    in.keyPressed.set(static_cast<std::size_t>(a));
    return in;
  };
  // Escape with MENU and RETRY performs MENU.
  decide(GameMode::Normal, 15, GameState::Victory);
  scene->updateTabbedEndScreen(press(input::ActionCancel));
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});

  // In a gauntlet with NEXT and ABANDON it performs ABANDON.
  setter.asked.clear();
  const data::GauntletDef& g = data::AllGauntlets().front();
  decide(GameMode::Gauntlet, g.Levels.front(), GameState::Victory);
  scene->gauntletDef = &g;
  scene->updateTabbedEndScreen(press(input::ActionCancel));
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});

  // Tab moves through the tabs, nav_left wraps from OVERVIEW to PROGRESS,
  // and with the footer focused nav_right wraps between the buttons.
  decide(GameMode::Normal, 15, GameState::Defeat);
  scene->updateTabbedEndScreen(press(input::ActionTabNext));
  EXPECT_EQ(scene->endScreen.tabs.activeTab, endScreenTab::Towers);
  scene->endScreen.tabs.activeTab = endScreenTab::Overview;
  scene->updateTabbedEndScreen(press(input::ActionNavLeft));
  EXPECT_EQ(scene->endScreen.tabs.activeTab, endScreenTab::Progress);
  scene->endScreen.tabs.footerFocused = true;
  scene->endScreen.tabs.focusedAction = 1;
  scene->updateTabbedEndScreen(press(input::ActionNavRight));
  EXPECT_EQ(scene->endScreen.tabs.focusedAction, 0);
  EXPECT_EQ(layout.actionCount, 2);
}

// Escape performs the last leave or abandon of the footer and nothing else:
// against the computer it leaves the match rather than asking for the
// rematch, and an unsynced co-op result needs it twice.
TEST_F(EndScreenTest, EscapeTakesTheLastLeaveOrAbandon) {
  endScreenInput escape;
  escape.pressed.set(static_cast<std::size_t>(input::ActionCancel));
  escape.keyPressed.set(static_cast<std::size_t>(input::ActionCancel));
  scene->SetLevel(1);
  scene->OnEnter();
  std::int64_t currency = 1'000'000;
  scene->combat.placeTowerCore(data::GetTower("hero_overture"), 0, 670, 400, currency);

  decide(GameMode::Versus, 1, GameState::Defeat);
  scene->matchSync.versusBotDifficulty = 3;
  ASSERT_EQ(labels(scene->endScreenAvailableActions()), (std::vector<std::string>{"LEAVE MATCH", "REMATCH BOT"}));
  scene->updateTabbedEndScreen(escape);
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});
  EXPECT_EQ(scene->combat.towers.size(), 1u);  // left as it stands: no rematch began

  setter.asked.clear();
  decide(GameMode::Coop, 1, GameState::Defeat);
  scene->matchSync = {.terminalBuilt = true, .terminalLocalPersisted = false, .controlTick = 50};
  scene->updateTabbedEndScreen(escape);
  EXPECT_TRUE(setter.asked.empty());
  EXPECT_EQ(labels(scene->endScreenAvailableActions()), std::vector<std::string>{"CONFIRM: END UNSYNCED SESSION"});
  scene->updateTabbedEndScreen(escape);
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});

  setter.asked.clear();
  decide(GameMode::Tutorial, 1, GameState::Victory);
  scene->matchSync = {};
  scene->updateTabbedEndScreen(escape);  // CONTINUE leaves too
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});
  scene->OnExit();
}

TEST(EndScreenFormats, LargeNumbersAndRunTimes) {
  const std::vector<std::pair<double, std::string>> large = {
      {0, "0"},          {999, "999"},          {999.5, "1000"},          {1000, "1.0K"},
      {1250, "1.2K"},    {1350, "1.4K"},        {12345, "12.3K"},         {999949, "999.9K"},
      {999950, "1000.0K"}, {1'000'000, "1.0M"}, {2.5e9, "2500.0M"},       {-5, "-5"},
  };
  for (const auto& [v, want] : large) {
    std::string out;
    appendLargeNumber(out, v);
    EXPECT_EQ(out, want) << v;
  }
  const std::vector<std::pair<double, std::string>> durations = {
      {0, "00:00"}, {59.9, "00:59"}, {65, "01:05"}, {600, "10:00"}, {3725, "62:05"}};
  for (const auto& [seconds, want] : durations) {
    std::string out;
    appendDuration(out, seconds);
    EXPECT_EQ(out, want) << seconds;
  }
}

TEST_F(EndScreenTest, FirstTowerOfATypeStartsItsCurveAtZeroAndAtItsPlacement) {
  scene->SetLevel(1);
  scene->OnEnter();
  scene->sampleEndScreenTimelineMode(false, false);  // the run's first pass: nothing stands
  scene->gamePlayTime = 12.5;
  std::int64_t currency = 1'000'000;
  Tower* t = scene->combat.placeTowerCore(data::GetTower("hero_overture"), 0, 670, 400, currency);
  t->TotalDamage = 40;
  scene->sampleEndScreenTimelineMode(false, true);
  const auto samples = scene->endScreenTimelineForTowerType("hero_overture");
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0], (endScreenTimelineSample{0, 0, 0}));
  EXPECT_EQ(samples[1], (endScreenTimelineSample{12.5, 40, 1}));
  const auto placements = scene->endScreenTimelinePlacementsForTowerType("hero_overture");
  ASSERT_EQ(placements.size(), 1u);
  EXPECT_EQ(placements[0].InstanceID, t->ID);
  EXPECT_EQ(placements[0].ElapsedSeconds, 12.5);
  scene->OnExit();
}

TEST(EndScreenTimeline, AFullCurveThinsToAtMost452PointsKeepingItsEnds) {
  endScreenTimelineSeries s;
  s.Samples.reserve(720);
  for (int i = 0; i < 720; ++i) {
    s.Samples.push_back({static_cast<double>(i), static_cast<double>(i * (i % 7)), i % 5});
  }
  const endScreenTimelineSample first = s.Samples.front(), last = s.Samples.back();
  appendEndScreenTimelineSample(s, 720, 1e6, 9, false);
  EXPECT_LE(s.Samples.size(), 453u);
  EXPECT_EQ(s.Samples.front(), first);
  EXPECT_EQ(s.Samples[s.Samples.size() - 2], last);
  EXPECT_EQ(s.Samples.back(), (endScreenTimelineSample{720, 1e6, 9}));
  EXPECT_EQ(s.sampleInterval, 2);
  EXPECT_EQ(s.Samples.capacity(), 720u);  // thinned in place
}

TEST(EndScreenTimeline, DamageThatFallsStepsDown) {
  endScreenTimelineSeries s;
  s.Samples.push_back({0, 0, 1});
  s.lastTowerCount = 1;
  sampleEndScreenTimelineSeries(s, 0.5, 100, 1, false);  // not due yet: no point
  EXPECT_EQ(s.Samples.size(), 1u);
  sampleEndScreenTimelineSeries(s, 0.7, 60, 1, false);
  ASSERT_EQ(s.Samples.size(), 3u);
  EXPECT_EQ(s.Samples[1], (endScreenTimelineSample{0.5, 100, 1}));
  EXPECT_EQ(s.Samples[2], (endScreenTimelineSample{0.7, 60, 1}));
}

TEST(EndScreenLayout, DesktopReferenceScreen) {
  const endScreenSafeLayout l = computeEndScreenSafeLayout({0, 0, 1920, 1080}, false, 0, 3);
  EXPECT_EQ(l.panel, (endScreenRect{80, 40, 1760, 1000}));
  EXPECT_EQ(l.header, (endScreenRect{98, 58, 1724, 112}));
  EXPECT_EQ(l.headerContent, (endScreenRect{118, 70, 1684, 88}));
  EXPECT_EQ(l.tabStrip, (endScreenRect{98, 180, 1724, 50}));
  EXPECT_EQ(l.footer, (endScreenRect{98, 942, 1724, 80}));
  EXPECT_EQ(l.content, (endScreenRect{98, 240, 1724, 692}));
  EXPECT_DOUBLE_EQ(l.tabs[1].W, 344.8);
  const double xs[] = {1094, 1336, 1578};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(l.actions[i], (endScreenRect{xs[i], 956, 230, 52}));
  EXPECT_EQ(computeEndScreenSafeLayout({0, 0, 1920, 1080}, false, 0, 5).actionCount, 3);
  EXPECT_EQ(computeEndScreenSafeLayout({0, 0, 1920, 1080}, false, 0, -1).actionCount, 0);
  // Too little height: the content keeps 120 and the chrome shrinks.
  const endScreenSafeLayout small = computeEndScreenSafeLayout({0, 0, 1920, 300}, false, 0, 1);
  EXPECT_NEAR(small.content.H, 120, 1e-9);
}

// The chips stand right-aligned in the header's content box, 10 apart.
TEST(EndScreenLayout, HeaderChipsOnTheReferenceScreen) {
  const endScreenRect hc = computeEndScreenSafeLayout({0, 0, 1920, 1080}, false, 0, 3).headerContent;
  const std::array<endScreenRect, 3> chips = endScreenHeaderChipRects(hc, false);
  const double xs[] = {1326, 1488, 1650};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(chips[i], (endScreenRect{xs[i], 79, 152, 70})) << i;
}

TEST_F(EndScreenTest, AWonFirstStageNamesItsRunAndTheStageAfterIt) {
  scene->SetLevel(1);
  scene->SetDifficulty(static_cast<std::int64_t>(data::DifficultyTier::Normal));
  scene->OnEnter();
  decide(GameMode::Normal, 1, GameState::Victory);
  scene->waveMgr.number = 8;
  scene->finalizeStats();
  EXPECT_EQ(scene->endScreenContextLabel(), "STAGE 1  //  CAMPAIGN");
  EXPECT_EQ(scene->endScreenWavesText(), "8/8");
  EXPECT_EQ(endScreenModeLabel(scene->gameMode, false), "CAMPAIGN");
  EXPECT_EQ(scene->endScreenContextDetail(), "NORMAL DIFFICULTY");
  EXPECT_EQ(scene->endScreenText("preview_name"), "STAGE 2: Neon Circuit");
  EXPECT_EQ(scene->endScreenText("preview_stats"), "WAVES: 9   |   DIFFICULTY: 1.6x");
  const std::span<const endScreenAction> footer = scene->endScreenAvailableActions();
  EXPECT_EQ(labels(footer), (std::vector<std::string>{"MENU", "RETRY", "STAGE 2"}));
  std::vector<std::string> keys;
  for (const endScreenAction& a : footer) keys.emplace_back(a.Shortcut);
  EXPECT_EQ(keys, (std::vector<std::string>{"[ENTER]", "[R]", "[N]"}));
  // Where the waves never end the chip shows the wave reached alone.
  scene->gameMode = GameMode::Endless;
  scene->waveMgr.number = 12;
  EXPECT_EQ(scene->endScreenWavesText(), "12");
  scene->OnExit();

  // The last stage has no stage after it to preview.
  scene->SetLevel(15);
  scene->OnEnter();
  decide(GameMode::Normal, 15, GameState::Victory);
  scene->finalizeStats();
  EXPECT_EQ(scene->endScreenText("preview_name"), "");
  EXPECT_EQ(scene->endScreenText("preview_stats"), "");
  EXPECT_FALSE(scene->endScreenText("duration").empty());
  scene->OnExit();
}

TEST(EndScreenLayout, OverviewColumnBesideTheNextStage) {
  const endScreenOverviewPlan plan =
      computeEndScreenOverviewLayout({112, 254, 1696, 664}, 0, {.snapshotCells = 4, .hasNextStage = true, .scale = 1});
  EXPECT_TRUE(plan.sideBySide);
  EXPECT_EQ(plan.side, (endScreenRect{1298, 254, 510, 664}));
  EXPECT_EQ(plan.hero, (endScreenRect{112, 254, 1172, 132}));
  EXPECT_EQ(plan.summary.H, 112);
  EXPECT_EQ(plan.snapshot.H, 110);
  EXPECT_EQ(plan.context.H, 72);
  EXPECT_EQ(plan.summary.Y, 254 + 132 + 12);  // BATTLE AT A GLANCE at y 398
  EXPECT_EQ(plan.summary.Y, 398);
  EXPECT_DOUBLE_EQ(endScreenOverviewGridHeight(3, 3, 700, 54, 1.25), 193);
}

TEST(EndScreenOverview, HeroMomentTieBreaks) {
  endTowerResult live{.InstanceID = 2, .TowerID = "pulse", .Damage = 10, .Kills = 1, .DPS = 1};
  endTowerResult sold = live;
  sold.InstanceID = 1;
  sold.Sold = true;
  const std::vector<endTowerResult> both = {sold, live};
  EXPECT_EQ(selectEndScreenHeroMoment({.results = both}).tower.InstanceID, 2u);
  EXPECT_EQ(selectEndScreenHeroMoment({.victory = true}).kind, endScreenHeroKind::Flawless);
  EXPECT_EQ(selectEndScreenHeroMoment({.wave = 3}).kind, endScreenHeroKind::Wave);
  EXPECT_EQ(endScreenHeroTowerName({}), "TOP TOWER");
}

TEST_F(EndScreenTest, ResetKeepsStorageAndClearsTheReport) {
  scene->SetLevel(1);
  scene->OnEnter();
  std::int64_t currency = 1'000'000;
  Tower* t = scene->combat.placeTowerCore(data::GetTower("hero_overture"), 0, 670, 400, currency);
  scene->sellTower(t);
  scene->state = GameState::Defeat;
  scene->finalizeStats();
  ASSERT_EQ(scene->endScreen.soldTowerSources.size(), 1u);
  EXPECT_EQ(scene->endScreen.finalTotalTowers, 1);
  EXPECT_EQ(scene->endScreenText("duration").size(), 5u);
  const std::size_t capacity = scene->endScreen.soldTowerResults.capacity();
  scene->endScreen.tabs.initialize();
  scene->resetEndScreenCapacityState();
  EXPECT_TRUE(scene->endScreen.soldTowerSources.empty());
  EXPECT_EQ(scene->endScreen.soldTowerResults.capacity(), capacity);
  EXPECT_FALSE(scene->endScreen.statsFinalized);
  EXPECT_FALSE(scene->endScreen.tabs.initialized);
  EXPECT_TRUE(scene->endScreenText("duration").empty());
  scene->OnExit();
}

}  // namespace
}  // namespace lq::gameplay
