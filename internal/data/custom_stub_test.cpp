#include "internal/data/custom_stub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "base/testing/alloc_counter.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

TEST(CustomWaves, SimpleWaves) {
  std::vector<WaveDef> waves = GenerateCustomWavesEx(3, 0, 2, {});
  EXPECT_THAT(waves, ElementsAre(WaveDef{1, {{"basic", 6, 0.5, 0}}, 38},
                                 WaveDef{2, {{"boss", 1, 0.5, 0}}, 41},
                                 WaveDef{3, {{"basic", 8, 0.5, 0}}, 44}));
  EXPECT_EQ(GenerateCustomWavesEx(0, 1.0, 1, {}).size(), 1u);
  for (const WaveDef& wave : GenerateCustomWavesEx(10, 1.5, 0, {})) {
    EXPECT_EQ(wave.Spawns[0].EnemyID, "basic");
  }
  EXPECT_EQ(GenerateCustomWavesEx(1, 2.0, 0, {})[0].BonusCurrency, 53);
}

TEST(CustomWaves, EndlessWave) {
  EXPECT_EQ(GenerateCustomEndlessWave(37, 10, 2.0, 1, {}),
            (WaveDef{37, {{"boss", 1, 0.5, 0}}, 53}));
  EXPECT_EQ(GenerateCustomEndlessWave(37, 10, 2.0, 5, {}),
            (WaveDef{37, {{"basic", 6, 0.5, 0}}, 53}));
  EXPECT_EQ(GenerateCustomEndlessWave(4, 10, -1, 5, {}).BonusCurrency, 38);
}

TEST(CustomWaves, EndlessWaveIntoStorage) {
  WaveDef none;
  EXPECT_FALSE(GenerateCustomEndlessWaveInto(none, 37, 10, 2.0, 1, {}));
  EXPECT_EQ(none, WaveDef{});
  WaveDef wave;
  wave.Spawns.reserve(1);
  base::testing::AllocationProbe probe;
  ASSERT_TRUE(GenerateCustomEndlessWaveInto(wave, 37, 10, 2.0, 1, {}));
  ASSERT_TRUE(GenerateCustomEndlessWaveInto(wave, 38, 10, 2.0, 5, {}));
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(wave, GenerateCustomEndlessWave(38, 10, 2.0, 5, {}));
}

TEST(CustomLevel, WavesFallBackToTheGenerator) {
  CustomLevel level;
  level.WaveMode = "manual";
  level.WaveCount = 4;
  level.DifficultyMult = 1.0;
  level.BossFrequency = 2;
  EXPECT_EQ(level.GetWaves(), GenerateCustomWavesEx(4, 1.0, 2, {}));
  level.ManualWaves = {WaveDef{1, {{"tank", 2, 1, 0}}, 10}};
  EXPECT_EQ(level.GetWaves(), level.ManualWaves);
  level.WaveMode = "generated";
  EXPECT_EQ(level.GetWaves().size(), 4u);
}

TEST(CustomLevel, ToLevelDef) {
  CustomLevel custom;
  custom.Name = "Loop";
  custom.Description = "A loop";
  custom.Paths = {EnemyPath{{{.X = 1, .Y = 2}, {.X = 3, .Y = 4}}}};
  custom.StartingCurrency = 300;
  custom.StartingLives = 15;
  custom.DifficultyMult = 1.5;
  LevelDef bare = custom.ToLevelDef();
  EXPECT_EQ(bare.ID, -1);
  EXPECT_EQ(bare.Name, "Loop");
  EXPECT_EQ(bare.Paths.size(), 1u);
  EXPECT_EQ(bare.StartingCurrency, 300);
  EXPECT_EQ(bare.StartingLives, 15);
  EXPECT_EQ(bare.DifficultyMult, 1.5);
  EXPECT_TRUE(bare.CorePositions.empty());
  custom.CorePositions = {{.X = 5, .Y = 6}, {.X = 7, .Y = 8}};
  LevelDef cored = custom.ToLevelDef();
  EXPECT_EQ(cored.CorePosition.X, 5);
  EXPECT_EQ(cored.CorePositions.size(), 2u);
  EXPECT_TRUE(cored.Hazards.empty());
}

}  // namespace
}  // namespace lq::data
