#include "internal/data/wave_spawns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "internal/data/wave_test_env.h"
#include "internal/data/waves.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

class WaveSpawnsTest : public WaveDataTest {};

using Counts = std::vector<std::pair<std::string, std::int64_t>>;

Counts countsOf(const std::vector<WaveSpawn>& spawns) {
  Counts out;
  for (const WaveSpawn& s : spawns) out.emplace_back(s.EnemyID, s.Count);
  return out;
}

// The wave's spawn groups as the level driver makes them.
std::vector<WaveSpawn> levelWave(std::int64_t level, std::int64_t wave) {
  return GetLevelWaves(level)[static_cast<std::size_t>(wave - 1)].Spawns;
}

TEST_F(WaveSpawnsTest, EarlyFlyingPressure) {
  EXPECT_TRUE(levelHasEarlyFlyingPressure(9));
  EXPECT_TRUE(levelHasEarlyFlyingPressure(12));
  for (std::int64_t level : {10, 11, 13, 14, 15}) EXPECT_FALSE(levelHasEarlyFlyingPressure(level));
}

TEST_F(WaveSpawnsTest, Level9FirstAndLastWaves) {
  EXPECT_THAT(generateWaveSpawns(9, 1, 18, 0.6), ElementsAre(WaveSpawn{"basic", 13, 0.57, 0}));
  EXPECT_THAT(generateWaveSpawns(9, 18, 18, 1.4),
              ElementsAre(WaveSpawn{"fast", 13, 0.4 - 0.03 * 1.4, 5},
                          WaveSpawn{"tank", 2, 1.5 - 0.1 * 1.4, 9},
                          WaveSpawn{"flying", 1, 0.8 - 0.05 * 1.4, 8},
                          WaveSpawn{"boss", 1, 3, 10 + 0.3 * 18}));
}

TEST_F(WaveSpawnsTest, Level15LastWaveEndsWithItsBoss) {
  EXPECT_THAT(levelWave(15, 26),
              ElementsAre(SpawnNear("fast", 15, 0.4 - 0.03 * 1.904, 5, 1e-12),
                          SpawnNear("tank", 3, 1.5 - 0.1 * 1.904, 9, 1e-12),
                          SpawnNear("boss_helix7", 1, 0, 17.8, 1e-12)));
}

TEST_F(WaveSpawnsTest, Level10LastWave) {
  std::vector<WaveSpawn> last = levelWave(10, 20);
  EXPECT_THAT(countsOf(last), ElementsAre(std::pair<std::string, std::int64_t>{"fast", 13},
                                          std::pair<std::string, std::int64_t>{"tank", 2},
                                          std::pair<std::string, std::int64_t>{"boss", 1}));
  EXPECT_EQ(last.back().Delay, 3);
  EXPECT_EQ(last.back().StartAt, 16);
  for (std::int64_t wave = 1; wave <= 20; ++wave) {
    for (const WaveSpawn& s : levelWave(10, wave)) EXPECT_NE(s.EnemyID, "flying");
  }
}

TEST_F(WaveSpawnsTest, WholeLevel9) {
  const std::vector<Counts> want = {
      {{"basic", 13}},
      {{"basic", 12}},
      {{"basic", 12}, {"fast", 5}},
      {{"basic", 12}, {"fast", 5}},
      {{"basic", 11}, {"fast", 5}, {"swarm", 16}},
      {{"basic", 12}, {"fast", 6}, {"swarm", 19}},
      {{"basic", 12}, {"fast", 6}, {"swarm", 20}, {"tank", 1}},
      {{"basic", 11}, {"fast", 7}, {"swarm", 21}, {"tank", 1}},
      {{"basic", 11}, {"fast", 7}, {"swarm", 23}, {"tank", 1}},
      {{"basic", 12}, {"fast", 8}, {"swarm", 26}, {"tank", 1}},
      {{"basic", 11}, {"fast", 8}, {"swarm", 28}, {"tank", 1}},
      {{"basic", 11}, {"fast", 9}, {"swarm", 29}, {"tank", 1}},
      {{"basic", 11}, {"fast", 9}, {"swarm", 31}, {"tank", 1}},
      {{"basic", 11}, {"fast", 10}, {"swarm", 35}, {"tank", 2}},
      {{"fast", 11}, {"swarm", 37}, {"tank", 2}, {"flying", 1}},
      {{"basic", 10}, {"fast", 11}, {"swarm", 38}, {"tank", 2}, {"flying", 1}},
      {{"fast", 11}, {"tank", 2}, {"flying", 1}},
      {{"fast", 13}, {"tank", 2}, {"flying", 1}, {"boss", 1}},
  };
  ASSERT_EQ(GetLevelWaves(9).size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(countsOf(levelWave(9, static_cast<std::int64_t>(i + 1))), want[i]) << "wave " << i + 1;
  }
}

TEST_F(WaveSpawnsTest, WholeLevel12) {
  const std::vector<Counts> want = {
      {{"basic", 13}, {"fast", 4}},
      {{"basic", 12}, {"fast", 4}},
      {{"basic", 13}, {"fast", 5}},
      {{"basic", 13}, {"fast", 5}},
      {{"basic", 13}, {"fast", 6}, {"swarm", 17}, {"boss", 1}},
      {{"basic", 12}, {"fast", 6}, {"swarm", 18}},
      {{"basic", 13}, {"fast", 7}, {"swarm", 21}, {"tank", 1}},
      {{"basic", 13}, {"fast", 7}, {"swarm", 23}, {"tank", 1}},
      {{"basic", 12}, {"fast", 8}, {"swarm", 24}, {"tank", 1}},
      {{"basic", 12}, {"fast", 8}, {"swarm", 26}, {"tank", 1}, {"boss", 1}},
      {{"basic", 12}, {"fast", 9}, {"swarm", 29}, {"tank", 2}},
      {{"basic", 12}, {"fast", 9}, {"swarm", 31}, {"tank", 2}, {"flying", 1}},
      {{"basic", 12}, {"fast", 10}, {"swarm", 32}, {"tank", 2}, {"flying", 1}},
      {{"basic", 11}, {"fast", 10}, {"swarm", 34}, {"tank", 2}, {"flying", 1}},
      {{"basic", 12}, {"fast", 11}, {"swarm", 38}, {"tank", 2}, {"flying", 1}, {"boss", 1}},
      {{"basic", 11}, {"fast", 12}, {"swarm", 40}, {"tank", 2}, {"flying", 1}},
      {{"fast", 12}, {"swarm", 41}, {"tank", 2}, {"flying", 1}},
      {{"fast", 13}, {"tank", 2}, {"flying", 1}},
      {{"basic", 11}, {"fast", 14}, {"tank", 3}, {"flying", 1}, {"boss", 1}},
  };
  ASSERT_EQ(GetLevelWaves(12).size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(countsOf(levelWave(12, static_cast<std::int64_t>(i + 1))), want[i])
        << "wave " << i + 1;
  }
  EXPECT_EQ(levelWave(12, 5).back(), (WaveSpawn{"boss", 1, 0, 5.0 * 4 / 18 + 12}));
}

TEST_F(WaveSpawnsTest, EarlyLevelsFieldNoShieldsOrSpawners) {
  for (std::int64_t level = 9; level <= 15; ++level) {
    for (const WaveDef& wave : GetLevelWaves(level)) {
      for (const WaveSpawn& s : wave.Spawns) {
        EXPECT_NE(s.EnemyID, "shielded") << level;
        EXPECT_NE(s.EnemyID, "spawner") << level;
      }
    }
  }
}

}  // namespace
}  // namespace lq::data
