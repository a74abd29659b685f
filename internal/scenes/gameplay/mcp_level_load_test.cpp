// The developer automation's level launch: what it refuses, what it says,
// and what the next stage entry makes of what it staged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/save/hermetic.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

class LevelLaunch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    saves.selectedHero = "hero_overture";
    scene = std::make_unique<Scene>();
    scene->SetSaveManager(&saves);  // with a profile, campaign stages open with a briefing
  }
  void TearDown() override {
    scene->OnExit();
    scene.reset();
  }
  struct launch {
    std::int64_t level = 1;
    std::string_view mode;
    std::int64_t seed = 0, currency = -1, lives = -1, startWave = 0, difficulty = 1;
    bool skipIntro = true, recordStats = false, startFrozen = false;
  };
  base::Result<std::string> Prepare(const launch& l) {
    return scene->MCPPrepareLevel(l.level, l.mode, l.seed, l.currency, l.lives, l.startWave, l.difficulty, l.skipIntro,
                                  l.recordStats, l.startFrozen);
  }
  testing::RecordingSaveManager saves;
  std::unique_ptr<Scene> scene;
};

TEST_F(LevelLaunch, RefusalsNameTheBoundsAndStageNothing) {
  struct refusal {
    launch l;
    std::string text;
  };
  const refusal cases[] = {
      {{.level = 0}, "level must be 1-15, got 0"},
      {{.level = 16}, "level must be 1-15, got 16"},
      {{.mode = "rogue"}, R"(mode must be 'campaign', 'endless', or 'maze', got "rogue")"},
      {{.difficulty = 4}, "difficulty tier must be 0-3, got 4"},
  };
  for (const refusal& c : cases) {
    launch l = c.l;
    l.seed = 99;
    l.currency = 5;
    const auto r = Prepare(l);
    ASSERT_FALSE(r.has_value()) << c.text;
    EXPECT_EQ(r.error().Text(), c.text);
    EXPECT_EQ(scene->mcpForcedSeed, 0) << c.text;
    EXPECT_FALSE(scene->mcpSkipBriefing) << c.text;
    EXPECT_FALSE(scene->mcpCurrencyOverride.has_value()) << c.text;
    EXPECT_FALSE(scene->perfTestPending) << c.text;
  }
}

TEST_F(LevelLaunch, TheAnswerNamesLevelModeSeedAndWhereResultsGo) {
  struct answer {
    launch l;
    bool hermetic;
    std::string_view text;
  };
  const answer cases[] = {
      {{.level = 1},
       false,
       "loading level 1 (campaign), random seed, perf-test run (no save writes) — scene fades in over ~0.6s; poll "
       "get_state to confirm"},
      {{.level = 15, .mode = "Endless", .seed = 42, .recordStats = true},
       false,
       "loading level 15 (endless), seed 42 (deterministic), RECORDING to the real save — scene fades in over ~0.6s; "
       "poll get_state to confirm"},
      {{.level = 2, .mode = "MAZE", .seed = -3, .recordStats = true},
       true,
       "loading level 2 (maze), seed -3 (deterministic), RECORDING to the in-memory profile (hermetic agent run — "
       "disk untouched) — scene fades in over ~0.6s; poll get_state to confirm"},
  };
  for (const answer& c : cases) {
    save::SetHermetic(c.hermetic);
    const auto r = Prepare(c.l);
    save::SetHermetic(false);
    ASSERT_TRUE(r.has_value()) << r.error().Text();
    EXPECT_EQ(*r, c.text);
  }
}

// Skipping the intro leaves out ZAVO's briefing and the intro transmission;
// every one-shot input serves this entry only, so the next (a launch from
// the hub) is an ordinary stage again.
TEST_F(LevelLaunch, TheNextEntryTakesTheStagedInputsOnce) {
  ASSERT_TRUE(Prepare({.level = 1, .seed = 5, .currency = 0, .lives = 3, .difficulty = 2, .startFrozen = true}));
  scene->OnEnter();
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_EQ(nlohmann::json::parse(scene->MCPStateJSON(false, 0))["overlay_blocking"], false);
  EXPECT_EQ(scene->levelNum, 1);
  EXPECT_EQ(scene->gameMode, GameMode::Normal);
  EXPECT_EQ(scene->selectedDifficulty, data::DifficultyTier::Hard);
  EXPECT_EQ(scene->simRNGSeed, 5);
  EXPECT_EQ(scene->currency, 0);
  EXPECT_EQ(scene->lives, 3);
  EXPECT_TRUE(scene->mcpFrozen);
  EXPECT_TRUE(scene->devConsolePerfTest);
  EXPECT_FALSE(scene->mcpSkipBriefing);

  scene->OnExit();
  scene->SetDifficulty(1);
  scene->OnEnter();
  EXPECT_EQ(scene->state, GameState::Briefing);
  EXPECT_FALSE(scene->mcpFrozen);
  EXPECT_FALSE(scene->devConsolePerfTest);
  EXPECT_GE(scene->currency, 225);  // the level's own, raised to the hero's price
  EXPECT_EQ(scene->lives, 20);
}

TEST_F(LevelLaunch, PlayingTheIntroOpensTheBriefing) {
  ASSERT_TRUE(Prepare({.level = 1, .skipIntro = false}));
  scene->OnEnter();
  EXPECT_EQ(scene->state, GameState::Briefing);
}

TEST_F(LevelLaunch, ATestRunsRetryIsATestRunAndARecordedOneIsNot) {
  for (const bool record : {false, true}) {
    ASSERT_TRUE(Prepare({.level = 1, .recordStats = record}));
    scene->OnEnter();
    EXPECT_EQ(scene->devConsolePerfTest, !record);
    scene->restartLevel();
    EXPECT_EQ(scene->devConsolePerfTest, !record) << "after the retry";
    scene->OnExit();
  }
}

TEST_F(LevelLaunch, AStartWaveDropsOnlyEndlessAndMazeRunsDeepIn) {
  struct deep {
    std::string_view mode;
    std::int64_t wave, currency, lives;
  };
  for (const deep& c :
       {deep{"endless", 4, 999'999'999, 100}, deep{"maze", 4, 999'999'999, 100}, deep{"campaign", 0, 225, 20}}) {
    ASSERT_TRUE(Prepare({.level = 1, .mode = c.mode, .seed = 3, .startWave = 5}));
    scene->OnEnter();
    EXPECT_EQ(scene->waveMgr.number, c.wave) << c.mode;
    EXPECT_EQ(scene->currency, c.currency) << c.mode;
    EXPECT_EQ(scene->lives, c.lives) << c.mode;
    EXPECT_EQ(scene->devConsoleStartWave, 0) << c.mode;
    scene->OnExit();
  }
}

}  // namespace
}  // namespace lq::gameplay
