#include "internal/data/endless_waves.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "internal/data/rogue_protocol.h"
#include "internal/data/wave_test_env.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

// Boss waves register their bosses in the process-wide enemy table; each
// test releases them again so that other tests see the start-up table.
class EndlessWavesTest : public WaveDataTest {
 protected:
  void TearDown() override {
    std::vector<const EnemyDef*> generated;
    for (const EnemyTableEntry& entry : EnemyTable()) {
      if (entry.Generated) generated.push_back(entry.Def);
    }
    for (const EnemyDef* def : generated) ReleaseEnemyDef(*def);
  }
};

std::int64_t countOf(const WaveDef& wave, const char* id) {
  auto it = std::ranges::find(wave.Spawns, id, &WaveSpawn::EnemyID);
  return it == wave.Spawns.end() ? 0 : it->Count;
}

TEST_F(EndlessWavesTest, FirstWaves) {
  WaveDef first = GenerateEndlessWave(1, 20, 12345);
  EXPECT_EQ(first.Number, 1);
  EXPECT_THAT(first.Spawns, ElementsAre(WaveSpawn{"basic", 9, 0.8, 0}));
  EXPECT_EQ(first.BonusCurrency, 25);
  WaveDef second = GenerateEndlessWave(2, 20, 0);
  EXPECT_THAT(second.Spawns, ElementsAre(WaveSpawn{"basic", 11, 0.8 / 1.15, 0},
                                         WaveSpawn{"fast", 2, 0.7 * (0.8 / 1.15), 2}));
  EXPECT_EQ(second.BonusCurrency, 30);
}

TEST_F(EndlessWavesTest, Wave5) {
  WaveDef wave = GenerateEndlessWave(5, 20, 0);
  const double d = 1 + 0.15 * 4;  // 1.6
  EXPECT_THAT(wave.Spawns,
              ElementsAre(WaveSpawn{"basic", 15, 0.8 / d, 0}, WaveSpawn{"fast", 6, 0.7 * (0.8 / d), 2},
                          WaveSpawn{"swarm", 12, 0.4 * (0.8 / d), 4}, WaveSpawn{"tank", 2, 2 / d, 5},
                          WaveSpawn{"shielded", 1, 1.5 / d, 7}, WaveSpawn{"spawner", 1, 2 / d, 6},
                          WaveSpawn{"flying", 1, 1.2 / d, 8}, WaveSpawn{"shielded", 6, 0.5, 9},
                          WaveSpawn{"commander", 1, 3, 11}, WaveSpawn{"commander", 1, 3, 11.5}));
  EXPECT_EQ(wave.BonusCurrency, 45);
}

TEST_F(EndlessWavesTest, ThemedWave12) {
  WaveDef wave = GenerateEndlessWave(12, 20, 7);
  EXPECT_EQ(countOf(wave, "shielded"), 4);
  EXPECT_EQ(countOf(wave, "leech"), 1);
  EXPECT_EQ(countOf(wave, "basic"), 19);
  EXPECT_EQ(countOf(wave, "swarm"), 22);
}

TEST_F(EndlessWavesTest, Wave20FieldsEveryKind) {
  WaveDef wave = GenerateEndlessWave(20, 20, 0);
  EXPECT_EQ(wave.Spawns.size(), 20u);
  EXPECT_EQ(countOf(wave, "basic"), 38);
  EXPECT_EQ(countOf(wave, "swarm"), 50);
  EXPECT_EQ(countOf(wave, "hive"), 1);
  EXPECT_EQ(countOf(wave, "bomber"), 1);
  EXPECT_EQ(wave.Spawns[16].EnemyID, "hive");
  EXPECT_EQ(wave.BonusCurrency, 120);
}

TEST_F(EndlessWavesTest, Wave30HitsTheFirstCaps) {
  WaveDef wave = GenerateEndlessWave(30, 20, 0);
  EXPECT_EQ(countOf(wave, "basic"), 60);
  EXPECT_EQ(countOf(wave, "swarm"), 120);
  EXPECT_EQ(wave.Spawns[0].Delay, 0.08);
  std::vector<WaveSpawn> tail(wave.Spawns.end() - 4, wave.Spawns.end());
  EXPECT_THAT(tail, ElementsAre(WaveSpawn{"shielded", 10, 0.5, 9}, WaveSpawn{"commander", 2, 3, 11},
                                WaveSpawn{"warden", 2, 3, 11.5}, WaveSpawn{"mender", 2, 3, 12}));
  EXPECT_EQ(wave.BonusCurrency, 320);
}

TEST_F(EndlessWavesTest, BossWaves) {
  WaveDef wave50 = GenerateEndlessWave(50, 20, 0);
  EXPECT_EQ(wave50.Spawns.size(), 24u);
  EXPECT_EQ(wave50.Spawns.back(), (WaveSpawn{"rogue_50_0", 1, 0, 15}));
  EXPECT_EQ(wave50.BonusCurrency, 1540);
  const EnemyDef* boss = GetEnemy("rogue_50_0");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->Name, "FAFNIR-9");

  WaveDef wave100 = GenerateEndlessWave(100, 20, 0);
  EXPECT_EQ(wave100.Spawns.size(), 30u);
  EXPECT_EQ(wave100.BonusCurrency, 2790);
  EXPECT_EQ(wave100.Spawns.back().EnemyID, "rogue_100_0");
}

TEST_F(EndlessWavesTest, IntoRefusesTooLittleStorageAndMissingBosses) {
  EnemyDef boss = GenerateRogueProtocol(100, 0);
  WaveDef small;
  small.Spawns.reserve(29);
  EXPECT_FALSE(GenerateEndlessWaveInto(small, 100, 20, 0, &boss));
  EXPECT_EQ(small, WaveDef{});
  WaveDef room;
  room.Spawns.reserve(30);
  EXPECT_FALSE(GenerateEndlessWaveInto(room, 100, 20, 0, nullptr));
  EXPECT_EQ(room.Number, 0);
  EXPECT_TRUE(room.Spawns.empty());
  EXPECT_TRUE(GenerateEndlessWaveInto(room, 120, 20, 0, nullptr));
  EXPECT_EQ(room.Number, 120);
  EXPECT_TRUE(GenerateEndlessWaveInto(room, 100, 20, 0, &boss));
  EXPECT_EQ(room.Spawns.size(), 30u);
}

TEST_F(EndlessWavesTest, IntoAllocatesNothingAndOverwritesEarlierContents) {
  EnemyDef boss = GenerateRogueProtocol(100, 0);
  WaveDef wave;
  wave.Spawns.reserve(EndlessWaveSpawnCapacity);
  wave.Spawns.push_back({"stale", 99, 9, 9});
  base::testing::AllocationProbe probe;
  for (std::int64_t w = 1; w <= 120; ++w) {
    ASSERT_TRUE(GenerateEndlessWaveInto(wave, w, 20, -77, isEndlessBossWave(w) ? &boss : nullptr));
  }
  ASSERT_TRUE(GenerateEndlessWaveInto(wave, 100, 20, 0, &boss));
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(wave, GenerateEndlessWave(100, 20, 0));
}

TEST_F(EndlessWavesTest, NegativeSeedsAreAccepted) {
  WaveDef wave = GenerateEndlessWave(150, 20, -5);
  EXPECT_EQ(wave.Spawns.back().EnemyID, "rogue_150_-5");
  EXPECT_NE(GetEnemy("rogue_150_-5"), nullptr);
}

TEST_F(EndlessWavesTest, ThemingNeverTouchesWavesOfNeitherThreeNorFour) {
  for (std::int64_t seed = -3; seed <= 3; ++seed) {
    for (std::int64_t w : {1, 5, 7, 11, 13}) {
      EXPECT_EQ(GenerateEndlessWave(w, 20, seed), GenerateEndlessWave(w, 20, 1000 + seed));
    }
  }
}

}  // namespace
}  // namespace lq::data
