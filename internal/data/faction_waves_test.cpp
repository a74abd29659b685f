#include "internal/data/faction_waves.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "internal/data/faction_choice.h"
#include "internal/data/wave_test_env.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

class FactionWavesTest : public WaveDataTest {};

TEST_F(FactionWavesTest, Tables) {
  EXPECT_EQ(factionDifficultyMult(2), 1.15);
  EXPECT_EQ(factionDifficultyMult(7), 0.65);
  EXPECT_EQ(factionDifficultyMult(0), 1.0);
  EXPECT_EQ(factionThreatScale("hive"), 0.35);
  EXPECT_EQ(factionThreatScale("relay"), 0.25);
  EXPECT_EQ(factionThreatScale("bulwark"), 0.2);
  EXPECT_EQ(factionThreatScale("fast"), 1.0);
  EXPECT_EQ(factionPreferredSupport(1), "commander");
  EXPECT_EQ(factionPreferredSupport(3), "warden");
  EXPECT_EQ(factionPreferredSupport(4), "mender");
  EXPECT_EQ(factionPreferredSupport(6), "");
}

TEST_F(FactionWavesTest, Level45Wave20) {
  ASSERT_EQ(FactionForWave(45, 20, 28), 3);
  ASSERT_EQ(SecondaryFactionForWave(45, 20, 28), 4);
  double intensity = ((45 - 9) * 0.06 + 1) * ((19.0 / 27) * 0.8 + 0.6);
  EXPECT_THAT(generateFactionWave(3, 45, 20, 28, intensity),
              ElementsAre(SpawnNear("tank", 5, 0.9795, 0), SpawnNear("shielded", 5, 0.453, 0.55),
                          SpawnNear("leech", 3, 0.453, 6.3593),
                          SpawnNear("corruptor", 3, 0.453, 6.8593),
                          SpawnNear("basic", 1, 0.453, 9.587), SpawnNear("shielded", 3, 0.5, 13.387),
                          SpawnNear("warden", 1, 3, 15.387), SpawnNear("boss", 1, 0, 15.5185)));
}

TEST_F(FactionWavesTest, BaseCountByFaction) {
  // Nothing of these factions is allowed on these levels, so the wave falls
  // back to one "basic" group of the base count.
  EXPECT_THAT(generateFactionWave(7, 16, 1, 17, 1.0), ElementsAre(WaveSpawn{"basic", 8, 0.5, 0}));
  EXPECT_THAT(generateFactionWave(2, 33, 1, 16, 1.0), ElementsAre(WaveSpawn{"basic", 14, 0.5, 0}));
}

TEST_F(FactionWavesTest, ThreatScaledKindsAtZeroUseNoSlot) {
  // Siege Air on level 42 at base 8, progress 0.5: bulwark 2 and relay 1
  // scale to nothing, and carrier keeps role 0's first slot.
  EXPECT_THAT(generateFactionWave(7, 42, 10, 19, 1.0),
              ElementsAre(WaveSpawn{"carrier", 2, 1.2 - 0.06 * 1.0, 0},
                          SpawnNear("boss", 1, 0, 14.5, 1e-12)));
}

TEST_F(FactionWavesTest, BossRules) {
  std::vector<WaveSpawn> titan = generateFactionWave(2, 30, 27, 27, 4.48);
  EXPECT_THAT(titan.back(), SpawnNear("boss_titanx", 1, 0, 10 + 0.3 * 27, 1e-12));
  std::vector<WaveSpawn> last44 = generateFactionWave(7, 44, 18, 18, 3.0);
  EXPECT_THAT(last44.back(), SpawnNear("boss", 3, 3.0, 10 + 0.3 * 18, 1e-12));
  std::vector<WaveSpawn> wave15 = generateFactionWave(2, 30, 15, 27, 3.0);
  EXPECT_THAT(wave15.back(), SpawnNear("boss", 1, 0, 12 + 5 * (14.0 / 26), 1e-12));
  // A multiple of 3 past progress 0.85 below level 25 brings no boss.
  std::vector<WaveSpawn> wave18 = generateFactionWave(1, 22, 18, 19, 2.0);
  EXPECT_TRUE(std::ranges::none_of(wave18, [](const WaveSpawn& s) { return s.EnemyID == "boss"; }));
}

TEST_F(FactionWavesTest, SameArgumentsGiveEqualWaves) {
  for (std::int64_t level = 16; level <= 75; ++level) {
    for (std::int64_t wave = 1; wave <= 20; ++wave) {
      FactionID faction = FactionForWave(level, wave, 20);
      if (faction == 0) continue;
      EXPECT_EQ(generateFactionWave(faction, level, wave, 20, 2.0),
                generateFactionWave(faction, level, wave, 20, 2.0));
    }
  }
}

}  // namespace
}  // namespace lq::data
