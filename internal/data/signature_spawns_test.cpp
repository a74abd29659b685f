#include "internal/data/signature_spawns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "internal/data/wave_test_env.h"

namespace lq::data {
namespace {

using ::testing::ElementsAre;

class SignatureSpawnsTest : public WaveDataTest {
 protected:
  static std::vector<WaveSpawn> inject(std::int64_t level, std::int64_t wave,
                                       std::int64_t waveCount) {
    std::vector<WaveSpawn> spawns = {{"basic", 10, 1.0, 0.0}};
    injectThemeSignatureSpawns(spawns, level, wave, waveCount);
    return spawns;
  }
  static const WaveSpawn start() { return {"basic", 10, 1.0, 0.0}; }
};

TEST_F(SignatureSpawnsTest, CountsDelaysAndWaves) {
  EXPECT_EQ(signatureSpawnCount("swarm"), 2);
  EXPECT_EQ(signatureSpawnCount("hive"), 3);
  EXPECT_EQ(signatureSpawnCount("relay"), 1);
  EXPECT_EQ(signatureSpawnDelay("fast"), 0.45);
  EXPECT_EQ(signatureSpawnDelay("spawner"), 1.15);
  EXPECT_EQ(signatureSpawnDelay("relay"), 0.75);
  EXPECT_EQ(signatureSpawnDelay("no_such_enemy"), 0.7);
  EXPECT_EQ(signatureGroupWave(0, 2, 17), 4);
  EXPECT_EQ(signatureGroupWave(1, 2, 17), 14);
  EXPECT_EQ(signatureGroupWave(0, 1, 17), 9);
  EXPECT_EQ(signatureGroupWave(0, 2, 6), 3);
  EXPECT_EQ(signatureGroupWave(1, 2, 6), 3);
}

TEST_F(SignatureSpawnsTest, Level16) {
  EXPECT_THAT(inject(16, 4, 17), ElementsAre(start(), SpawnNear("flying", 1, 0.45, 5.665625),
                                             SpawnNear("harrier", 1, 0.45, 6.065625)));
  EXPECT_THAT(inject(16, 14, 17),
              ElementsAre(start(), SpawnNear("fast", 2, 0.45, 7.184375), SpawnNear("tank", 6, 0.5, 5.3),
                          SpawnNear("commander", 2, 3.0, 7.3)));
  for (std::int64_t wave = 1; wave <= 17; ++wave) {
    if (wave == 4 || wave == 14) continue;
    EXPECT_THAT(inject(16, wave, 17), ElementsAre(start())) << "wave " << wave;
  }
}

TEST_F(SignatureSpawnsTest, Level72) {
  std::vector<std::int64_t> injected;
  for (std::int64_t wave = 1; wave <= 19; ++wave) {
    if (inject(72, wave, 19).size() > 1) injected.push_back(wave);
  }
  EXPECT_THAT(injected, ElementsAre(4, 6, 8, 10, 12, 14, 16));
  EXPECT_THAT(inject(72, 4, 19),
              ElementsAre(start(), SpawnNear("shade", 1, 0.75, 5.6583), SpawnNear("phantom", 1, 0.75, 6.0583),
                          SpawnNear("leech", 1, 0.75, 7.275), SpawnNear("corruptor", 1, 0.75, 7.775)));
  EXPECT_THAT(inject(72, 14, 19),
              ElementsAre(start(), SpawnNear("shielded", 10, 0.5, 6.6), SpawnNear("commander", 2, 3.0, 8.6),
                          SpawnNear("warden", 2, 3.0, 9.1), SpawnNear("mender", 2, 3.0, 9.6)));
}

TEST_F(SignatureSpawnsTest, Level75) {
  std::vector<std::int64_t> injected;
  for (std::int64_t wave = 1; wave <= 35; ++wave) {
    if (inject(75, wave, 35).size() > 1) injected.push_back(wave);
  }
  EXPECT_THAT(injected, ElementsAre(8, 11, 14, 18, 21, 25, 28, 32));
  EXPECT_THAT(inject(75, 8, 35), ElementsAre(start(), SpawnNear("fast", 2, 0.45, 5.6721)));
}

TEST_F(SignatureSpawnsTest, LevelsWithoutGroupsAreUnchanged) {
  for (std::int64_t level : {18, 45, 50}) {
    for (std::int64_t wave = 1; wave <= 21; ++wave) {
      EXPECT_THAT(inject(level, wave, 21), ElementsAre(start())) << level << " " << wave;
    }
  }
}

TEST_F(SignatureSpawnsTest, OnlyTheEarlierOfTwoGroupsOnOneWaveIsInjected) {
  // Level 16 with six waves puts both of its groups on wave 3.
  EXPECT_THAT(inject(16, 3, 6), ElementsAre(start(), SpawnNear("flying", 1, 0.45, 5.74),
                                            SpawnNear("harrier", 1, 0.45, 6.14)));
}

TEST_F(SignatureSpawnsTest, PresentMembersAreSkipped) {
  // Level 17's one group (warden, tank, shielded) lands on wave 9 of 17.
  std::vector<WaveSpawn> spawns = {{"tank", 4, 1.0, 0.0}, {"shielded", 2, 1.0, 0.0}};
  injectThemeSignatureSpawns(spawns, 17, 9, 17);
  EXPECT_THAT(spawns, ElementsAre(WaveSpawn{"tank", 4, 1.0, 0.0}, WaveSpawn{"shielded", 2, 1.0, 0.0},
                                  SpawnNear("tank", 6, 0.5, 4.0), SpawnNear("warden", 2, 3.0, 6.0)));
  // A group whose members are all present adds nothing, not even an escort.
  std::vector<WaveSpawn> all = {{"carrier", 1, 1.0, 0.0}, {"flying", 1, 1.0, 0.0}};
  injectThemeSignatureSpawns(all, 21, 9, 17);
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(SignatureSpawnsTest, SameArgumentsGiveEqualLists) {
  EXPECT_EQ(inject(60, 10, 29), inject(60, 10, 29));
}

}  // namespace
}  // namespace lq::data
