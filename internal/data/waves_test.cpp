#include "internal/data/waves.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "base/testing/alloc_counter.h"
#include "internal/data/wave_test_env.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

class WavesTest : public WaveDataTest {};

TEST_F(WavesTest, LevelsOutsideTheCampaignPlayLevel1) {
  std::span<const WaveDef> first = GetLevelWaves(1);
  ASSERT_EQ(first.size(), 8u);
  for (std::int64_t level : {0, -3, 76}) {
    std::span<const WaveDef> waves = GetLevelWaves(level);
    EXPECT_EQ(waves.data(), first.data()) << level;
    EXPECT_EQ(waves.size(), 8u) << level;
    EXPECT_THAT(GetLevelEnemyTypes(level), ElementsAre("basic")) << level;
  }
}

TEST_F(WavesTest, AuthoredListsAreNumberedWithoutGaps) {
  const std::size_t counts[] = {8, 9, 10, 12, 13, 14, 16, 18};
  for (std::int64_t level = 1; level <= 8; ++level) {
    std::span<const WaveDef> waves = GetLevelWaves(level);
    ASSERT_EQ(waves.size(), counts[level - 1]) << level;
    for (std::size_t i = 0; i < waves.size(); ++i) {
      EXPECT_EQ(waves[i].Number, static_cast<std::int64_t>(i + 1));
    }
  }
  const WaveDef& last = GetLevelWaves(8).back();
  EXPECT_THAT(last.Spawns, ElementsAre(WaveSpawn{"basic", 35, 0.25, 0}, WaveSpawn{"spawner", 7, 1.1, 5},
                                       WaveSpawn{"flying", 8, 1.2, 10}, WaveSpawn{"boss", 2, 3, 18}));
  EXPECT_EQ(last.BonusCurrency, 200);
  EXPECT_EQ(GetLevelWaves(6)[2].Spawns[1], (WaveSpawn{"spawner", 1, 0, 5}));
}

TEST_F(WavesTest, WaveCounts) {
  const std::pair<std::int64_t, std::size_t> rows[] = {
      {9, 18},  {10, 20}, {11, 17}, {12, 19}, {13, 16}, {14, 18}, {15, 26}, {16, 17},
      {20, 21}, {30, 27}, {40, 22}, {45, 28}, {55, 28}, {60, 29}, {65, 29}, {70, 24}, {75, 35},
  };
  for (auto [level, count] : rows) {
    EXPECT_EQ(GetLevelWaves(level).size(), count) << "level " << level;
    EXPECT_EQ(generatedWaveCount(level), static_cast<std::int64_t>(count)) << "level " << level;
  }
}

TEST_F(WavesTest, Bonuses) {
  EXPECT_EQ(GetLevelWaves(9)[0].BonusCurrency, 32);
  EXPECT_EQ(GetLevelWaves(9)[17].BonusCurrency, 95);
  EXPECT_EQ(GetLevelWaves(75)[0].BonusCurrency, 67);
  EXPECT_EQ(GetLevelWaves(75)[34].BonusCurrency, 229);
  // The exact double evaluation gives 58.99999999999999 before truncation.
  EXPECT_EQ(GetLevelWaves(49)[1].BonusCurrency, 58);
}

TEST_F(WavesTest, GeneratedWavesAreNumberedAndNeverEmpty) {
  for (std::int64_t level = 9; level <= 75; ++level) {
    std::span<const WaveDef> waves = GetLevelWaves(level);
    for (std::size_t i = 0; i < waves.size(); ++i) {
      EXPECT_EQ(waves[i].Number, static_cast<std::int64_t>(i + 1)) << level;
      EXPECT_FALSE(waves[i].Spawns.empty()) << level << " wave " << i + 1;
    }
  }
}

TEST_F(WavesTest, GeneratedLevelIsKeptAndSharedWithoutAllocating) {
  std::span<const WaveDef> first = GetLevelWaves(30);
  base::testing::AllocationProbe probe;
  std::span<const WaveDef> again = GetLevelWaves(30);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(again.data(), first.data());
  EXPECT_EQ(std::vector<WaveDef>(first.begin(), first.end()), generateLevelWaves(30));
}

TEST_F(WavesTest, EnemyTypesInOrderOfFirstAppearance) {
  EXPECT_THAT(GetLevelEnemyTypes(1), ElementsAre("basic"));
  EXPECT_THAT(GetLevelEnemyTypes(6),
              ElementsAre("basic", "fast", "tank", "shielded", "swarm", "spawner"));
  EXPECT_THAT(GetLevelEnemyTypes(7),
              ElementsAre("fast", "basic", "spawner", "shielded", "swarm", "tank", "boss"));
  EXPECT_THAT(GetLevelEnemyTypes(8), ElementsAre("basic", "spawner", "tank", "shielded", "fast",
                                                 "flying", "swarm", "boss"));
  EXPECT_THAT(GetLevelEnemyTypes(15),
              ElementsAre("basic", "fast", "boss", "swarm", "tank", "boss_helix7"));
}

}  // namespace
}  // namespace lq::data
