#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class Configuration : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  Scene scene;
};

TEST_F(Configuration, StartsAtLevelOneInTheNormalModeWithoutAGate) {
  EXPECT_EQ(scene.levelNum, 1);
  EXPECT_EQ(scene.gameMode, GameMode::Normal);
  EXPECT_EQ(scene.endlessGateIndex, -1);
  EXPECT_EQ(scene.selectedDifficulty, data::DifficultyTier::Easy);
}

TEST_F(Configuration, MazeEndlessIsTheMazeModeWithItsEndlessFlag) {
  scene.SetMode(10);
  EXPECT_EQ(scene.gameMode, GameMode::Maze);
  EXPECT_TRUE(scene.mazeMode.endless);
  scene.SetMode(9);
  EXPECT_FALSE(scene.mazeMode.endless);
}

TEST_F(Configuration, SettingTheModeClearsOtherModesInputs) {
  const data::GauntletDef& first = data::AllGauntlets().front();
  scene.SetGauntlet(first.ID, 0);
  scene.SetMode(6);
  EXPECT_EQ(scene.gauntletDef, &first);
  scene.SetMode(0);
  EXPECT_EQ(scene.gauntletDef, nullptr);

  scene.SetEndlessGate(2, 120);
  scene.SetMode(1);
  EXPECT_EQ(scene.endlessGateIndex, 2);
  EXPECT_EQ(scene.endlessGateThreshold, 120);
  scene.SetMode(2);
  EXPECT_EQ(scene.endlessGateIndex, -1);
  EXPECT_EQ(scene.endlessGateThreshold, 0);

  scene.SetCustomLevel(&data::GetLevel(1), {});
  EXPECT_EQ(scene.custom.maxUpgrade, -1);
  scene.SetMode(0);
  EXPECT_FALSE(scene.custom.def.has_value());
  EXPECT_EQ(scene.custom.maxUpgrade, 0);
  EXPECT_EQ(scene.custom.maxSkillTier, 0);
}

TEST_F(Configuration, SettingTheModeLeavesLevelTierSeedAndSnapshot) {
  scene.SetLevel(12);
  scene.SetDifficulty(3);
  scene.SetDailySeed(99);
  save::EndlessSaveData run;
  run.Wave = 40;
  scene.SetPendingEndlessSnapshot(&run);
  scene.SetMode(8);
  EXPECT_EQ(scene.levelNum, 12);
  EXPECT_EQ(scene.selectedDifficulty, data::DifficultyTier::Extreme);
  EXPECT_EQ(scene.dailySeed, 99);
  ASSERT_TRUE(scene.pendingEndlessSnapshot.has_value());
  EXPECT_EQ(scene.pendingEndlessSnapshot->Wave, 40);
}

TEST_F(Configuration, UnknownGauntletLeavesNone) {
  scene.SetGauntlet("no_such_gauntlet", 3);
  EXPECT_EQ(scene.gauntletDef, nullptr);
  EXPECT_EQ(scene.gauntletLevelIndex, 3);
}

}  // namespace
}  // namespace lq::gameplay
