#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using testing::SceneTest;

constexpr double kTick = 1.0 / 60;

data::WaveDef WaveOf(std::int64_t number, std::int64_t count, double delay) {
  data::WaveDef w;
  w.Number = number;
  w.Spawns = {{.EnemyID = "basic", .Count = count, .Delay = delay, .StartAt = 0}};
  return w;
}

class WaveRuntimeTest : public SceneTest {
 protected:
  void Campaign(std::int64_t waves, std::int64_t count = 50, double delay = 1) {
    for (std::int64_t i = 1; i <= waves; ++i) scene->waves.push_back(WaveOf(i, count, delay));
  }
  static BuildInputFrame StartWaveKey() {
    BuildInputFrame f;
    f.pressed.set(static_cast<std::size_t>(GameAction::StartWave));
    return f;
  }
  // Runs the wave runtime alone for whole ticks.
  void Run(double seconds) {
    const auto ticks = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < ticks; ++i) scene->updateWaves(kTick);
  }
};

TEST_F(WaveRuntimeTest, CallingEarlyWhileAWaveRunsPaysTheFallingBonus) {
  struct Case {
    double seconds;
    std::int64_t paid;
  };
  for (const Case c : {Case{2, 110}, Case{18, 55}, Case{33, 0}, Case{40, 0}}) {
    SetUp();
    Campaign(8);
    scene->waveMgr.number = 3;  // wave 4 is next
    scene->startNextWave();
    ASSERT_EQ(scene->waveMgr.number, 4);
    Run(c.seconds);
    scene->currency = 0;
    EXPECT_EQ(scene->callNextWave(), c.paid) << c.seconds;
    EXPECT_EQ(scene->currency, c.paid) << c.seconds;
    EXPECT_EQ(scene->waveMgr.number, 5);
  }
}

TEST_F(WaveRuntimeTest, ABreatherOffersAQuarterFallingWithTheCountdown) {
  Campaign(8, 1, 0);
  scene->waveMgr.number = 3;
  scene->startNextWave();
  scene->updateWaves(kTick);  // wave 4's only enemy is released
  scene->updateEnemiesSequential(kTick);
  scene->enemies.front()->Dead = true;
  scene->updateEnemiesSequential(kTick);
  scene->updateWaves(kTick);  // the wave finishes releasing on an empty field: cleared
  ASSERT_EQ(scene->waveMgr.cooldown, 5.0);
  scene->updateWaves(kTick);
  EXPECT_EQ(scene->waveMgr.earlyBonus, 26);
  Run(2.5 - kTick);
  EXPECT_EQ(scene->waveMgr.earlyBonus, 13);
}

TEST_F(WaveRuntimeTest, SixBusyWavesRefuseAManualCall) {
  Campaign(10);
  for (int i = 0; i < 6; ++i) scene->startNextWave();
  const std::int64_t before = scene->currency;
  EXPECT_FALSE(scene->canSpawnNextWave());
  EXPECT_EQ(scene->callNextWave(), 0);
  EXPECT_EQ(scene->waveMgr.number, 6);
  EXPECT_EQ(scene->currency, before);
  EXPECT_EQ(scene->tc.waveBlockedText, "CLEAR A WAVE FIRST");
  EXPECT_EQ(scene->tc.waveBlockedTimer, 1.6);
}

TEST_F(WaveRuntimeTest, ClearingCampaignWaveTenPaysAndRearms) {
  Campaign(12, 1, 0);
  scene->starCurrencyMult = 1.2;
  scene->waveMgr.number = 9;
  scene->startNextWave();
  scene->updateWaves(kTick);
  scene->enemies.front()->Dead = true;
  scene->updateEnemiesSequential(kTick);  // the kill pays 10 × 1.2 = 12 income
  scene->currency = 0;
  scene->currentWaveIncome = 0;
  scene->updateWaves(kTick);
  EXPECT_EQ(scene->currency, 30);  // (2 × 10 + 5) × 1.2
  EXPECT_EQ(scene->lastWaveIncome, 30);
  EXPECT_EQ(scene->currentWaveIncome, 0);
  EXPECT_EQ(scene->waveMgr.cooldown, 5.0);
  EXPECT_EQ(scene->waveMgr.cooldownMax, 5.0);
}

TEST_F(WaveRuntimeTest, AGroupReleasesAtMostOnePerTick) {
  Campaign(1, 5, 0);
  scene->startNextWave();
  scene->updateWaves(10 * kTick);
  EXPECT_EQ(scene->enemies.size(), 1u);
  scene->updateWaves(10 * kTick);
  EXPECT_EQ(scene->enemies.size(), 2u);
}

TEST_F(WaveRuntimeTest, StartingAWaveOnceArmedAllocatesNothing) {
  Campaign(3, 4, 0.5);
  scene->waveMgr.active.resize(6);
  for (auto& w : scene->waveMgr.active) {
    w.Spawns.reserve(8);
    w.WaveDef.Spawns.reserve(8);
  }
  scene->prepareProceduralWaveCapacity(scene->capacityPlan);  // the wave texts, as entry prepares them
  scene->capacityFrozen = true;
  base::testing::AllocationProbe probe;
  scene->startNextWave();
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(scene->waveMgr.number, 1);
}

// The player's wave key: the same falling bonus as the runtime pays, through
// the input that the tick reads.
TEST_F(WaveRuntimeTest, TheWaveKeyPaysTheEarlyCallBonus) {
  struct Case {
    double seconds;
    std::int64_t paid;
  };
  for (const Case c : {Case{2, 110}, Case{18, 55}, Case{33, 0}}) {
    SetUp();
    Campaign(8);
    scene->waveMgr.number = 3;
    scene->startNextWave();
    Run(c.seconds);
    scene->currency = 0;
    scene->handleInput(StartWaveKey());
    EXPECT_EQ(scene->currency, c.paid) << c.seconds;
    EXPECT_EQ(scene->waveMgr.number, 5) << c.seconds;
  }
}

// With six waves running the key is refused, and the refusal reads for 1.6 s
// of play: 96 ticks, gone on the 97th (the double residue of 96 steps of 1/60
// is just above zero).
TEST_F(WaveRuntimeTest, TheRefusalShowsForOnePointSixSeconds) {
  Campaign(10);
  for (int i = 0; i < 6; ++i) scene->startNextWave();
  scene->handleInput(StartWaveKey());
  EXPECT_EQ(scene->waveMgr.number, 6);
  for (int tick = 1; tick <= 96; ++tick) {
    scene->updatePlaying(kTick);
    ASSERT_EQ(scene->tc.waveBlockedText, "CLEAR A WAVE FIRST") << "tick " << tick;
  }
  scene->updatePlaying(kTick);
  EXPECT_EQ(scene->tc.waveBlockedText, "");
  EXPECT_EQ(scene->tc.waveBlockedTimer, 0);
}

// Generated waves name their bosses at length ("boss_gridshatter",
// "rogue_<wave>_<seed>"); the groups keep the names inline, so copying them
// into a running wave allocates nothing once armed.
TEST_F(WaveRuntimeTest, LongEnemyNamesStartAWaveWithoutAllocating) {
  data::WaveDef w;
  w.Number = 1;
  w.Spawns = {{.EnemyID = "boss_gridshatter", .Count = 1, .Delay = 0, .StartAt = 0},
              {.EnemyID = "rogue_9223372036854775807_9223372036854775807", .Count = 1, .Delay = 0, .StartAt = 0},
              {.EnemyID = "basic", .Count = 3, .Delay = 0.5, .StartAt = 1}};
  scene->waves = {w, w};
  scene->waveMgr.active.resize(6);
  for (auto& a : scene->waveMgr.active) {
    a.Spawns.reserve(8);
    a.WaveDef.Spawns.reserve(8);
  }
  scene->prepareProceduralWaveCapacity(scene->capacityPlan);  // the wave texts, as entry prepares them
  scene->capacityFrozen = true;
  base::testing::AllocationProbe probe;
  scene->startNextWave();
  scene->startNextWave();
  EXPECT_EQ(probe.Count(), 0u);
  ASSERT_EQ(scene->waveMgr.activeLen, 2u);
  EXPECT_EQ(scene->waveMgr.active[1].WaveDef.Spawns[1].EnemyID, "rogue_9223372036854775807_9223372036854775807");
}

}  // namespace
}  // namespace lq::gameplay
