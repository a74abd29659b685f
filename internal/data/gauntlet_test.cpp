#include "internal/data/gauntlet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/data/levels.h"
#include "internal/data/wave_test_env.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

class GauntletTest : public WaveDataTest {};

TEST_F(GauntletTest, FifteenLevelsFieldThreeGauntlets) {
  ASSERT_EQ(TotalLevels(), 15);
  const std::vector<GauntletDef>& all = AllGauntlets();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].ID, "boot_camp");
  EXPECT_THAT(all[0].Levels, ElementsAre(1, 2, 3));
  EXPECT_EQ(all[0].RewardStars, 1);
  EXPECT_EQ(all[1].ID, "speed_demon");
  EXPECT_THAT(all[1].Levels, ElementsAre(5, 9, 14));
  ASSERT_EQ(all[1].Modifiers.size(), 1u);
  EXPECT_EQ(all[1].Modifiers[0].ID, "fast_enemies");
  EXPECT_EQ(all[1].Modifiers[0].EnemySpeedMult, 1.3);
  EXPECT_EQ(all[1].Modifiers[0].TowerFireRateMult, 0);
  EXPECT_EQ(all[1].Modifiers[0].EnemyHealthMult, 1.0);
  EXPECT_EQ(all[2].ID, "minimalist_run");
  EXPECT_THAT(all[2].Levels, ElementsAre(4, 11));
  EXPECT_EQ(all[2].Modifiers[0].TowerCostMult, 2.0);
  EXPECT_EQ(&AllGauntlets(), &all);
}

TEST_F(GauntletTest, Lookup) {
  EXPECT_EQ(GetGauntlet("boss_rush"), nullptr);
  EXPECT_EQ(GetGauntlet("iron_man"), nullptr);
  EXPECT_EQ(GetGauntlet(""), nullptr);
  EXPECT_EQ(GetGauntlet("no_such_gauntlet"), nullptr);
  const GauntletDef* speed = GetGauntlet("speed_demon");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed, GetGauntlet("speed_demon"));
  EXPECT_EQ(speed->Name, "Speed Demon");
}

TEST_F(GauntletTest, SeventyFiveLevelsFieldEveryGauntletWhole) {
  std::vector<GauntletDef> all = buildFilteredGauntlets(75);
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all[8].ID, "boss_rush");
  EXPECT_THAT(all[8].Levels, ElementsAre(15, 30, 45, 60, 75));
  ASSERT_EQ(all[8].Modifiers.size(), 4u);
  EXPECT_EQ(all[8].Modifiers[1].EnemySpeedMult, 1.2);
  EXPECT_EQ(all[8].Modifiers[2].TowerCostMult, 1.25);
  EXPECT_EQ(all[8].Modifiers[3].ID, "iron_lives");
  EXPECT_EQ(all[8].Modifiers[3].StartingLivesMult, 0.5);
  EXPECT_EQ(all[8].RewardStars, 6);
  EXPECT_THAT(all[4].AllowedTowers, ElementsAre("pulse", "beam", "slowing"));
  EXPECT_EQ(all[6].Modifiers[0].EnemyHealthMult, 1.3);
}

TEST_F(GauntletTest, NoLevelsFieldNoGauntlet) {
  EXPECT_TRUE(buildFilteredGauntlets(0).empty());
  EXPECT_TRUE(buildFilteredGauntlets(1).empty());
  ASSERT_EQ(buildFilteredGauntlets(2).size(), 1u);
  EXPECT_THAT(buildFilteredGauntlets(2)[0].Levels, ElementsAre(1, 2));
}

}  // namespace
}  // namespace lq::data
