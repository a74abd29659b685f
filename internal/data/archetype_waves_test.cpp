#include "internal/data/archetype_waves.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "internal/data/wave_test_env.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

class ArchetypeWavesTest : public WaveDataTest {};

bool hasBoss(const std::vector<WaveSpawn>& spawns) {
  return std::ranges::any_of(spawns, [](const WaveSpawn& s) { return s.EnemyID == "boss"; });
}

TEST_F(ArchetypeWavesTest, Table) {
  ASSERT_EQ(waveArchetypes().size(), 27u);
  const WaveArchetype& sustain = waveArchetypes()[3];
  EXPECT_EQ(sustain.Name, "Sustain Screen");
  EXPECT_THAT(sustain.Members, ElementsAre("mender", "shielded", "tank", "basic"));
  EXPECT_EQ(sustain.MinLevel, 19);
  EXPECT_THAT(sustain.Factions, ElementsAre(4, 3, 1));
  EXPECT_EQ(waveArchetypes()[26].Name, "Mixed Arms");
  EXPECT_EQ(archetypeThreatScale("hive"), 0.45);
  EXPECT_EQ(archetypeThreatScale("mirage"), 0.35);
  EXPECT_EQ(archetypeThreatScale("warden"), 0.2);
  EXPECT_EQ(archetypeThreatScale("basic"), 1.0);
}

TEST_F(ArchetypeWavesTest, Level16Wave8) {
  EXPECT_THAT(generateArchetypeWave(16, 8, 17, 1.349),
              ElementsAre(SpawnNear("flying", 13, 0.27302, 1.7531),
                          SpawnNear("harrier", 4, 0.27302, 2.1531),
                          SpawnNear("fast", 9, 0.27302, 2.5531), SpawnNear("tank", 3, 0.5, 7.2344),
                          SpawnNear("commander", 1, 3, 9.2344)));
}

TEST_F(ArchetypeWavesTest, LastWaveOfABossLevelEndsWithItsBoss) {
  // Level 30's theme carries no signature groups, so the boss stays last.
  std::vector<WaveSpawn> last = generateArchetypeWave(30, 27, 27, 4.48);
  EXPECT_EQ(last.back(), (WaveSpawn{"boss_titanx", 1, 0, 0}));
  EXPECT_FALSE(hasBoss(last));
}

TEST_F(ArchetypeWavesTest, LastWaveOfALevelWithoutABossHasNoBossGroup) {
  std::vector<WaveSpawn> last = generateArchetypeWave(31, 17, 17, 4.0);
  EXPECT_FALSE(hasBoss(last));
}

TEST_F(ArchetypeWavesTest, NoFittingArchetypeGivesOneGroup) {
  // "Shadow Circuit" on level 33 fits no archetype and allows only "shade".
  for (std::int64_t wave = 1; wave <= 16; ++wave) {
    std::vector<WaveSpawn> spawns = generateArchetypeWave(33, wave, 16, 2.0);
    EXPECT_THAT(spawns, ElementsAre(WaveSpawn{"shade", 18, 0.6 - 0.05 * 2.0, 0})) << wave;
  }
}

TEST_F(ArchetypeWavesTest, BossGroupAtProgressThresholds) {
  // Level 20 has 21 waves: wave 18 sits at progress exactly 0.85, wave 19 at 0.9.
  EXPECT_FALSE(hasBoss(generateArchetypeWave(20, 18, 21, 2.0)));
  std::vector<WaveSpawn> at90 = generateArchetypeWave(20, 19, 21, 2.0);
  ASSERT_TRUE(hasBoss(at90));
  EXPECT_EQ(std::ranges::find(at90, "boss", &WaveSpawn::EnemyID)->Count, 1);
  std::vector<WaveSpawn> past90 = generateArchetypeWave(20, 20, 21, 2.0);
  EXPECT_EQ(std::ranges::find(past90, "boss", &WaveSpawn::EnemyID)->Count, 2);
}

TEST_F(ArchetypeWavesTest, SameArgumentsGiveEqualWaves) {
  for (std::int64_t wave = 1; wave <= 35; ++wave) {
    EXPECT_EQ(generateArchetypeWave(75, wave, 35, 5.0), generateArchetypeWave(75, wave, 35, 5.0));
  }
}

}  // namespace
}  // namespace lq::data
