#include "internal/scenes/gameplay/score_bonuses.h"

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class ScoreSkill : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override { scene.resetScoreSkill(); }
  void placeTypes(int n) {
    int i = 0;
    for (auto& [id, used] : scene.scoreSkill.towerTypes) {
      if (i++ < n) used = true;
    }
  }
  Scene scene;
};

TEST_F(ScoreSkill, ResetListsEveryTowerUnused) {
  EXPECT_EQ(scene.scoreSkill.mult, 1.0);
  EXPECT_EQ(scene.scoreSkill.multTextValue, -1);
  EXPECT_EQ(scene.scoreSkill.towerTypes.size(), data::TowerTable().size());
  EXPECT_FALSE(scene.scoreSkill.towerTypes.at("pulse"));
}

TEST_F(ScoreSkill, AllFourEndBonusesOfAThousand) {
  scene.score = 1000;
  scene.scoreSkill.wavesTotal = scene.scoreSkill.wavesEarly = 20;
  placeTypes(6);
  scene.applyEndLevelBonuses();
  EXPECT_EQ(scene.score, 1650);
  ASSERT_EQ(scene.scoreSkill.endBreakdown.size(), 4u);
  EXPECT_EQ(scene.scoreSkill.endBreakdown[0].Label, "No lives lost");
  EXPECT_EQ(scene.scoreSkill.endBreakdown[2].Label, "Every wave rushed");
  EXPECT_EQ(scene.scoreSkill.endBreakdown[2].Amount, 200);
}

TEST_F(ScoreSkill, SmallScoresDropTruncatedBonuses) {
  scene.score = 9;
  scene.scoreSkill.wavesTotal = scene.scoreSkill.wavesEarly = 3;
  placeTypes(6);
  scene.applyEndLevelBonuses();
  ASSERT_EQ(scene.scoreSkill.endBreakdown.size(), 2u);
  EXPECT_EQ(scene.scoreSkill.endBreakdown[0].Amount, 2);
  EXPECT_EQ(scene.scoreSkill.endBreakdown[1].Amount, 1);
  scene.score = 0;
  scene.applyEndLevelBonuses();
  EXPECT_TRUE(scene.scoreSkill.endBreakdown.empty());
  EXPECT_EQ(scene.score, 0);
}

TEST_F(ScoreSkill, PacingAndVarietyThresholds) {
  struct Case {
    std::int64_t early, total;
    int types;
    const char* pacing;
    bool variety;
  };
  for (const Case& c : {Case{17, 20, 5, "Aggressive pacing", false}, Case{16, 20, 6, nullptr, true},
                        Case{0, 0, 6, nullptr, true}}) {
    scene.resetScoreSkill();
    scene.score = 1000;
    scene.scoreSkill.livesLost = scene.scoreSkill.paused = true;
    scene.scoreSkill.wavesEarly = c.early;
    scene.scoreSkill.wavesTotal = c.total;
    placeTypes(c.types);
    scene.applyEndLevelBonuses();
    std::size_t expected = (c.pacing ? 1 : 0) + (c.variety ? 1 : 0);
    ASSERT_EQ(scene.scoreSkill.endBreakdown.size(), expected) << c.early << "/" << c.total;
    if (c.pacing) EXPECT_EQ(scene.scoreSkill.endBreakdown[0].Label, c.pacing);
  }
}

TEST_F(ScoreSkill, RushedWavesRaiseTheMultiplierToItsCap) {
  data::WaveDef wave;
  wave.Spawns.push_back({"basic", 1, 0, 0});
  scene.waveMgr.cooldown = 2;
  scene.onScoreSkillWaveStart(wave);
  EXPECT_EQ(scene.score, 88);
  EXPECT_EQ(scene.scoreSkill.waveTargetTime, 12);
  EXPECT_EQ(scene.scoreSkill.waveBonus, 72);
  for (int i = 1; i < 34; ++i) scene.onScoreSkillWaveStart(wave);
  EXPECT_EQ(scene.scoreSkill.mult, 25.0);
  const std::int64_t before = scene.score;
  scene.onScoreSkillWaveStart(wave);
  EXPECT_EQ(scene.score - before, 2000);
  EXPECT_EQ(scene.scoreSkillMultText(), "\u00d725");
}

TEST_F(ScoreSkill, MultiplierLabel) {
  EXPECT_EQ(scene.scoreSkillMultText(), "");
  scene.scoreSkill.mult = 1.0001;
  EXPECT_EQ(scene.scoreSkillMultText(), "");
  scene.scoreSkill.mult = 1.1;
  EXPECT_EQ(scene.scoreSkillMultText(), "\u00d71.1");
  scene.scoreSkill.mult = 1.21;
  EXPECT_EQ(scene.scoreSkillMultText(), "\u00d71.21");
  scene.scoreSkill.mult = 1.331;
  EXPECT_EQ(scene.scoreSkillMultText(), "\u00d71.33");
}

}  // namespace
}  // namespace lq::gameplay
