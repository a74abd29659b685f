// The hub's frame on the desktop reference screen with a fake profile:
// gates, the landing grid, the drill transition, the campaign list's
// scrolling numbers and the launch and return road.

#include "internal/scenes/stageselect/stageselect.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/testing/alloc_counter.h"
#include "internal/data/init.h"
#include "internal/data/levels.h"
#include "internal/input/tick_test_util.h"
#include "internal/scenes/stageselect/mode_gates.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/tron_text.h"

namespace lq::stageselect {
namespace {

class fakeSaves final : public SaveManager {
 public:
  int32_t GetUIScale() override { return 100; }
  bool IsHighContrastTextEnabled() override { return false; }
  bool IsPhotosensitiveMode() override { return false; }
  bool IsPerfLoggingEnabled() override { return false; }
  bool IsTutorialCompleted() override { return true; }
  bool IsLevelCompleted(int64_t level) override { return level <= completedUpTo; }
  int64_t GetHighScore(int64_t level) override { return level <= completedUpTo ? bestScore : 0; }
  int64_t GetStarRating(int64_t level) override { return level <= completedUpTo ? stars : 0; }
  int64_t GetEndlessHighWave(int64_t) override { return 0; }
  int64_t GetEndlessHighScore(int64_t) override { return 0; }
  bool IsMasteryCompleted(int64_t) override { return false; }
  bool IsDifficultyUnlocked(int64_t, int64_t tier) override { return tier <= 1; }
  int64_t GetHighestCompletedDifficulty(int64_t level) override { return level <= completedUpTo ? 1 : -1; }
  int64_t GetCrystals() override { return 0; }
  bool IsTowerUnlocked(std::string_view) override { return false; }
  int64_t CountUnlockedSkills(std::string_view) override { return 0; }
  bool AnySynergySeen() override { return false; }
  int64_t GetEndlessGateHighestUnlocked() override { return 0; }
  void MarkMusicHeard(int64_t) override {}
  std::optional<bindings::BindingData> GetInputBindings() override { return savedBindings; }
  int64_t completedUpTo = 0;
  int64_t bestScore = 0, stars = 0;
  std::optional<bindings::BindingData> savedBindings;
};

class recorder final : public SceneSetter, public LevelSetter {
 public:
  void SetScene(game::SceneID id) override { scenes.push_back(id); }
  void SetDifficulty(int64_t t) override { tier = t; }
  void SetLevel(int64_t l) override { level = l; }
  void SetMode(int64_t m) override { mode = m; }
  std::vector<game::SceneID> scenes;
  int64_t level = -1, mode = -1, tier = -1;
};

class HubTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    ui::SetUIScalePercent(100);
    hub.SetSaveManager(&saves);
    hub.OnEnter();
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(hub.Update());
  }
  fakeSaves saves;
  recorder game;
  Scene hub{&game, &game};
};

TEST_F(HubTest, GatesOfAFreshProfileAndTheirOpening) {
  const std::pair<Tab, int64_t> gated[] = {{TabTowers, -1}, {TabHeroes, -1}, {TabUpgrades, -1}, {TabDaily, -1},
                                           {TabEndless, -1}, {TabEscalation, -1}, {TabCustom, -1}, {TabMaze, -1},
                                           {TabRogue, -1}, {TabStages, 1}, {TabSynesthesia, -1}, {TabMultiplayer, -1}};
  EXPECT_TRUE(hub.isModeUnlocked(TabStages, 0));
  for (const auto& [tab, sub] : gated) {
    EXPECT_FALSE(hub.isModeUnlocked(tab, sub)) << tab;
    ASSERT_NE(getModeGate(tab, sub), nullptr) << tab;
    EXPECT_EQ(getModeGate(tab, sub)->UnlockLabel, "Complete Level 15");
  }
  EXPECT_EQ(getModeGate(TabStages, 0), nullptr);
  EXPECT_EQ(getModeGate(TabEndless, -1), getModeGate(TabEscalation, -1));
  saves.completedUpTo = 1;
  EXPECT_TRUE(hub.isModeUnlocked(TabSynesthesia, -1));
  EXPECT_TRUE(hub.isModeUnlocked(TabMultiplayer, -1));
  EXPECT_FALSE(hub.isModeUnlocked(TabTowers, -1));
  saves.completedUpTo = 15;
  for (const auto& [tab, sub] : gated) EXPECT_TRUE(hub.isModeUnlocked(tab, sub)) << tab;
}

TEST_F(HubTest, FreshEntryShowsThePlayGridLaidOutInThreeRows) {
  EXPECT_TRUE(hub.topLevelGridVisible());
  EXPECT_TRUE(hub.highlightCampaign());
  EXPECT_EQ(getSidebarW(), 188);
  EXPECT_EQ(desktopContentMargin(), 200);
  EXPECT_EQ(hub.buildFooterText(), "[ESC] Back  |  [TAB] Next Tab  |  [Arrows] Select  |  [Enter] Open");
  tick();
  const auto& rects = hub.gridRects();
  ASSERT_EQ(rects.size(), 7u);
  const double xs[] = {260, 790, 1320, 260, 790, 1320, 790};
  const double ys[] = {110.125, 110.125, 110.125, 400.125, 400.125, 400.125, 690.125};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(rects[i].x, xs[i]) << i;
    EXPECT_DOUBLE_EQ(rects[i].y, ys[i]) << i;
    EXPECT_EQ(rects[i].w, 520);
    EXPECT_EQ(rects[i].h, 280);
  }
}

TEST_F(HubTest, DrillingIntoCampaignDarkensThenSwitchesOnTheThirteenthTick) {
  hub.gridDrillIn(GroupPlay, 0);
  const auto alpha = [&] { return static_cast<int>(255 * (1 - std::pow(1 - (1 - hub.gridDrillTimer() / 0.2), 3))); };
  tick();
  EXPECT_EQ(alpha(), 58);
  tick(5);
  EXPECT_EQ(alpha(), 223);
  tick(6);
  EXPECT_GT(hub.gridDrillTimer(), 0);
  EXPECT_TRUE(hub.topLevelGridVisible());
  tick();
  EXPECT_EQ(hub.gridDrillTimer(), 0);
  EXPECT_FALSE(hub.topLevelGridVisible());
  EXPECT_EQ(hub.activeTab(), TabStages);
  EXPECT_EQ(hub.stagesSubTab(), 0);
}

TEST_F(HubTest, CampaignListNumbers) {
  EXPECT_DOUBLE_EQ(getActualCardHeight(), 123.2);
  EXPECT_EQ(getLevelListHeight(), 1010);
  ASSERT_EQ(hub.levels().size(), static_cast<std::size_t>(data::TotalLevels()));
  EXPECT_NEAR(hub.getMaxScroll(), static_cast<double>(data::TotalLevels()) * 127.2 - 1010, 1e-9);
  EXPECT_EQ(hub.levels()[0].Name, "Grid Alpha");
  EXPECT_EQ(hub.levels()[0].Waves, 8);
  EXPECT_TRUE(hub.levels()[0].Unlocked);
  EXPECT_FALSE(hub.levels()[1].Unlocked);
  const desktopStagePreviewLayout l = computeDesktopStagePreviewLayout(hub.levels()[0]);
  EXPECT_EQ(l.panel.x, 840);
  EXPECT_EQ(l.panel.y, 20);
  EXPECT_EQ(l.panel.w, 1060);
  EXPECT_EQ(l.panel.h, 1010);
  const rectF start = desktopStagePreviewActionBounds(hub.levels()[0], l).first;
  EXPECT_NEAR(start.x, 1572.45, 0.01);
  EXPECT_EQ(start.y, 956);
  EXPECT_NEAR(start.w, 309.55, 0.01);
  EXPECT_EQ(start.h, 46);
}

TEST(ModeGridLabel, AWideLabelShrinksInProportion) {
  ui::SetUIScalePercent(100);
  const double w21 = ui::MeasureTronText("SYNESTHESIA", 21);
  EXPECT_EQ(modeGridLabelSize("SYNESTHESIA", w21 + 1).first, 21);
  EXPECT_NEAR(modeGridLabelSize("SYNESTHESIA", w21 * 240 / 300).first, 16.8, 1e-9);
}

TEST_F(HubTest, LaunchUsesThePickedTierOnlyForTheCampaignAndTheHubComesBackToIt) {
  hub.setSelectedDifficulty(1, data::DifficultyTier::Easy);
  hub.startLevel(1, 1);
  EXPECT_EQ(game.tier, 1);
  hub.startLevel(1, 0);
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.mode, 0);
  EXPECT_EQ(game.tier, 0);
  EXPECT_EQ(game.scenes.back(), game::SceneGameplay);
  // The way back: the encounter's end screen asks for the hub again.
  hub.gridDrillIn(GroupPlay, 0);
  tick(13);
  hub.OnExit();
  hub.OnEnter();
  EXPECT_FALSE(hub.topLevelGridVisible());
  EXPECT_EQ(hub.activeTab(), TabStages);
  EXPECT_EQ(hub.selectedLevel(), 0);
  EXPECT_EQ(hub.getDifficulty(1), 1);  // the desktop forgets the picked tier
}

TEST_F(HubTest, BackFromTheCampaignPageDrillsOutThenLeavesForTheProfiles) {
  hub.gridDrillIn(GroupPlay, 0);
  tick(13);
  ASSERT_FALSE(hub.topLevelGridVisible());
  hub.triggerBackButton();
  tick(13);
  EXPECT_TRUE(hub.topLevelGridVisible());
  EXPECT_TRUE(game.scenes.empty());
}

TEST_F(HubTest, IdleTicksOnTheGridAndTheCampaignPageAllocateNothing) {
  tick(3);
  {
    base::testing::AllocationProbe probe;
    tick(100);
    EXPECT_EQ(probe.Count(), 0u) << "landing grid";
  }
  hub.gridDrillIn(GroupPlay, 0);
  tick(20);
  ASSERT_FALSE(hub.topLevelGridVisible());
  base::testing::AllocationProbe probe;
  tick(100);
  EXPECT_EQ(probe.Count(), 0u) << "campaign page";
}

// The hub reads the program's action state and pad: a scripted tick feeds
// the real action layer, as the application's update would.
class HubInputTest : public HubTest {
 protected:
  void SetUp() override {
    hub.SetActions(&actions);
    hub.SetGamepad(&pad);
    HubTest::SetUp();
  }
  // One tick in which the keys or the pad's buttons in `down` are pressed.
  void press(input::testing::fakeTick& t, bool padInCharge) {
    actions.updateFrom(t, padInCharge);
    tick();
    actions.updateFrom(input::testing::fakeTick{}, padInCharge);
  }
  input::Gamepad pad{1920, 1080};
  input::Actions actions{&pad};
};

TEST_F(HubInputTest, ThePadsAButtonLaunchesTheSelectedStage) {
  hub.gridDrillIn(GroupPlay, 0);
  tick(13);
  ASSERT_FALSE(hub.topLevelGridVisible());
  pad.Connected = pad.CursorActive = true;
  pad.Confirm = true;  // the virtual cursor rests in the middle, off every button
  input::testing::fakeTick a;
  a.next({engine::StandardGamepadButtonRightBottom});
  press(a, true);
  EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneGameplay});
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.mode, 0);
}

TEST_F(HubInputTest, AnIdlePadLaunchesNothingAndEnterStillDoes) {
  hub.gridDrillIn(GroupPlay, 0);
  tick(13);
  input::testing::fakeTick a;
  a.next({engine::StandardGamepadButtonRightBottom});
  press(a, false);  // the mouse moved last: the pad is not in charge
  EXPECT_TRUE(game.scenes.empty());
  input::testing::fakeTick enter;
  enter.tap(engine::KeyEnter);
  press(enter, false);
  EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneGameplay});
}

TEST_F(HubInputTest, GroupKeysOpenTheNextGroupOnItsGridAndSubTabKeysLeaveIt) {
  input::testing::fakeTick tab;
  tab.tap(engine::KeyTab);
  press(tab, false);
  EXPECT_EQ(hub.currentGroup(), GroupArsenal);
  EXPECT_TRUE(hub.topLevelGridVisible());
  input::testing::fakeTick lb;  // tab_prev has no key: the left bumper
  lb.next({engine::StandardGamepadButtonFrontTopLeft});
  pad.Connected = pad.CursorActive = true;
  press(lb, true);
  EXPECT_EQ(hub.currentGroup(), GroupPlay);
  EXPECT_TRUE(hub.topLevelGridVisible());
  EXPECT_EQ(hub.activeTab(), TabStages);
  input::testing::fakeTick period;
  period.tap(engine::KeyPeriod);
  press(period, false);
  EXPECT_FALSE(hub.topLevelGridVisible());
  EXPECT_EQ(hub.currentSubTabIndex(), 1);
  input::testing::fakeTick comma;
  comma.tap(engine::KeyComma);
  press(comma, false);
  EXPECT_EQ(hub.currentSubTabIndex(), 0);
}

TEST_F(HubInputTest, EnteringLoadsTheProfilesBindings) {
  saves.savedBindings = bindings::BindingData{{"confirm", bindings::BindingEntry{.Keys = std::vector<std::string>{"K"}}}};
  hub.OnExit();
  hub.OnEnter();
  EXPECT_EQ(actions.GetResolvedBinding(input::ActionConfirm).Keys, std::vector<engine::Key>{engine::KeyK});
  EXPECT_FALSE(actions.GetResolvedBinding(input::ActionConfirm).ButtonValid);
  EXPECT_EQ(actions.GetResolvedBinding(input::ActionCancel).Keys, std::vector<engine::Key>{engine::KeyEscape});
  hub.gridDrillIn(GroupPlay, 0);
  tick(13);
  input::testing::fakeTick enter;
  enter.tap(engine::KeyEnter);
  press(enter, false);
  EXPECT_TRUE(game.scenes.empty());
  input::testing::fakeTick k;
  k.tap(engine::KeyK);
  press(k, false);
  EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneGameplay});
}

// The automation's view of the campaign page: the chosen stage's tiers, the
// picked one in focus, those the profile has not earned marked locked.
TEST_F(HubTest, TheCampaignPageOffersTheChosenStagesTiers) {
  hub.gridDrillIn(GroupPlay, 0);
  tick(13);
  hub.setSelectedDifficulty(1, data::DifficultyTier::Easy);
  std::vector<std::tuple<std::string, std::string, bool>> tiers;
  for (const game::MCPUIItem& i : hub.MCPUIState().items) {
    if (i.kind.ends_with("button") && i.label != "START") tiers.emplace_back(i.label, i.kind, i.focused);
  }
  const std::vector<std::tuple<std::string, std::string, bool>> want = {{"EASY", "button", true},
                                                                        {"NORMAL", "button", false},
                                                                        {"HARD", "locked_button", false},
                                                                        {"EXTREME", "locked_button", false}};
  EXPECT_EQ(tiers, want);
}

// The hub's section of get_state, read the way the frame draws it: the
// landing grid's cards, then the campaign page's chosen stage.
TEST_F(HubTest, TheStateReportSaysWhatTheHubShows) {
  struct reportCase {
    const char* name;
    int64_t cleared, best, stars;
    std::string grid, stage;
  };
  const std::string lockedCards = R"({"label":"CUSTOM","status":"Complete Level 15","open":false},)"
                                  R"({"label":"GAUNTLET","status":"Complete Level 15","open":false},)"
                                  R"({"label":"ROGUE","status":"Complete Level 15","open":false},)";
  const reportCase cases[] = {
      {"fresh", 0, 0, 0,
       R"({"view":"SELECT MODE","cards":[{"label":"CAMPAIGN","status":"0/75","open":true},)"
       R"({"label":"DAILY TRIAL","status":"Complete Level 15","open":false},)"
       R"({"label":"ENDLESS","status":"Complete Level 15","open":false},)" +
           lockedCards + R"({"label":"MULTIPLAYER","status":"Complete Level 15","open":false}]})",
       R"({"view":"CAMPAIGN","stage":{"id":1,"name":"Grid Alpha","status":"READY","best":null,)"
       R"("top":"NORMAL","stars":0}})"},
      {"stage 1 cleared", 1, 570, 3,
       R"({"view":"SELECT MODE","cards":[{"label":"CAMPAIGN","status":"1/75","open":true},)"
       R"({"label":"DAILY TRIAL","status":"Complete Level 15","open":false},)"
       R"({"label":"ENDLESS","status":"Complete Level 15","open":false},)" +
           lockedCards +
           R"({"label":"MULTIPLAYER","status":"CO-OP )"
           "\u00b7"
           R"( VS","open":true}]})",
       R"({"view":"CAMPAIGN","stage":{"id":1,"name":"Grid Alpha","status":"CLEARED","best":570,)"
       R"("top":"NORMAL","stars":3}})"},
  };
  for (const reportCase& c : cases) {
    saves.completedUpTo = c.cleared;
    saves.bestScore = c.best;
    saves.stars = c.stars;
    hub.OnExit();
    hub.OnEnter();
    EXPECT_EQ(hub.MCPHubJSON(), c.grid) << c.name;
    hub.gridDrillIn(GroupPlay, 0);
    tick(13);
    hub.startLevel(1, 0);
    hub.OnExit();
    hub.OnEnter();  // back from the stage: the campaign page on stage 1
    ASSERT_FALSE(hub.topLevelGridVisible()) << c.name;
    EXPECT_EQ(hub.MCPHubJSON(), c.stage) << c.name;
    base::testing::AllocationProbe probe;
    (void)hub.MCPHubJSON();
    EXPECT_EQ(probe.Count(), 0u) << c.name << ": a repeated report";
    hub.triggerBackButton();
    tick(13);
  }
}

}  // namespace
}  // namespace lq::stageselect
