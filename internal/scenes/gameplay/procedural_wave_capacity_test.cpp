#include "internal/scenes/gameplay/procedural_wave_capacity.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/data/enemies.h"
#include "internal/data/init.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/wavegen/active_wave.h"

namespace lq::gameplay {
namespace {

class ProceduralWaves : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void TearDown() override { scene.OnExit(); }
  Scene scene;
};

TEST_F(ProceduralWaves, FreshEndlessRunPreparesEightHundredWavesAndSixteenBosses) {
  scene.SetMode(1);
  scene.mcpForcedSeed = 9001;
  scene.OnEnter();
  ASSERT_EQ(scene.proceduralWaveLabels.size(), 800u);
  EXPECT_EQ(scene.proceduralWaveLabelFirst, 1);
  EXPECT_EQ(scene.preparedWaveNumberLabel(1).first, "1");
  EXPECT_EQ(scene.preparedWaveNumberLabel(800).first, "800");
  EXPECT_EQ(scene.preparedWaveClearLabel(12), "WAVE 12 CLEAR");
  EXPECT_EQ(scene.preparedWaveClearLabel(800), "WAVE 800 CLEAR");
  ASSERT_EQ(scene.proceduralBossDefs.size(), 16u);
  for (std::size_t j = 0; j < 16; ++j) {
    EXPECT_EQ(scene.proceduralBossDefs[j].waveNum, static_cast<std::int64_t>(j + 1) * 50);
    EXPECT_EQ(scene.proceduralBossDefs[j].seed, scene.dailySeed);
  }

  // Armed: wave 801 was not prepared.
  ASSERT_TRUE(scene.capacityFrozen);
  EXPECT_FALSE(scene.preparedWaveNumberLabel(801).second);
  EXPECT_EQ(scene.preparedWaveClearLabel(801), "WAVE CLEAR");
  EXPECT_EQ(scene.generateEndlessWavePrepared(801, 10, scene.dailySeed), nullptr);
  EXPECT_EQ(scene.proceduralWaveAdmissionSkipped, 1u);
}

TEST_F(ProceduralWaves, ResumedAfterWave120PreparesTheNextEightHundred) {
  scene.SetMode(1);
  save::EndlessSaveData run;
  run.Wave = 120;
  run.Lives = 7;
  run.Seed = 31337;
  scene.SetPendingEndlessSnapshot(&run);
  scene.OnEnter();
  ASSERT_EQ(scene.proceduralWaveLabels.size(), 800u);
  EXPECT_EQ(scene.proceduralWaveLabelFirst, 121);
  EXPECT_EQ(scene.proceduralWaveLabels.front(), "121");
  EXPECT_EQ(scene.proceduralWaveLabels.back(), "920");
  ASSERT_EQ(scene.proceduralBossDefs.size(), 16u);
  EXPECT_EQ(scene.proceduralBossDefs.front().waveNum, 150);
  EXPECT_EQ(scene.proceduralBossDefs.back().waveNum, 900);
  EXPECT_EQ(scene.proceduralBossDefs.front().seed, 31337);
  EXPECT_FALSE(scene.pendingEndlessSnapshot.has_value());
}

TEST_F(ProceduralWaves, MarkerWavesOfACampaignListGetTheirOwnBosses) {
  scene.mcpForcedSeed = 77;
  scene.OnEnter();
  scene.releaseProceduralWaveStorage();
  scene.capacityFrozen = false;
  data::WaveDef marked;
  marked.Spawns.push_back({"basic", 4, 1, 0});
  marked.Spawns.push_back({"rogue_protocol", 1, 1, 2});
  data::WaveDef plain;
  plain.Spawns.push_back({"basic", 4, 1, 0});
  scene.waves = {plain, plain, marked, plain, marked, plain, marked};
  scene.prepareEncounterCapacity();
  EXPECT_EQ(scene.capacityPlan.ProceduralBossDefs, 19);
  ASSERT_EQ(scene.proceduralBossDefs.size(), 3u);
  const std::int64_t waves[] = {3, 5, 7};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(scene.proceduralBossDefs[i].waveNum, waves[i]);
    EXPECT_EQ(scene.proceduralBossDefs[i].seed, markerBossSeed(waves[i], 77));
    EXPECT_EQ(data::GetEnemy(scene.proceduralBossDefs[i].def->ID), scene.proceduralBossDefs[i].def.get());
  }
  // Campaign: only the authored waves get texts.
  EXPECT_EQ(scene.proceduralWaveLabels.size(), 7u);
  // Preparing a pair again adds nothing.
  scene.prepareProceduralBossDef(3, markerBossSeed(3, 77));
  EXPECT_EQ(scene.proceduralBossDefs.size(), 3u);

  // The release takes the encounter's bosses out of the enemy table again.
  const std::string id = scene.proceduralBossDefs[0].def->ID;
  scene.OnExit();
  EXPECT_EQ(data::GetEnemy(id), nullptr);
}

// Prepared endless waves, the boss waves included, are generated and copied
// into a kept running-wave slot without touching the heap.
TEST_F(ProceduralWaves, ArmedGenerationAllocatesNothing) {
  scene.SetMode(1);
  scene.mcpForcedSeed = 4242;
  scene.OnEnter();
  ASSERT_TRUE(scene.capacityFrozen);
  wavegen::ActiveWave slot;
  slot.WaveDef.Spawns.reserve(static_cast<std::size_t>(scene.capacityPlan.WaveSpawnGroups));
  slot.Spawns.reserve(static_cast<std::size_t>(scene.capacityPlan.WaveSpawnGroups));
  for (std::int64_t n : {50, 100, 7}) {
    base::testing::AllocationProbe probe;
    const data::WaveDef* wave = scene.generateEndlessWavePrepared(n, 10, scene.dailySeed);
    ASSERT_NE(wave, nullptr) << n;
    ASSERT_TRUE(wavegen::ResetActiveWave(slot, n, *wave));
    auto label = scene.preparedWaveNumberLabel(n);
    EXPECT_TRUE(label.second);
    EXPECT_EQ(probe.Count(), 0u) << "wave " << n;
    if (n % 50 == 0) {
      EXPECT_EQ(wave->Spawns.back().EnemyID.view(),
                scene.preparedProceduralBoss(n, scene.dailySeed)->ID);
    }
  }
  EXPECT_EQ(scene.proceduralWaveAdmissionSkipped, 0u);
}

// The wave start itself: armed, endless waves 50 and 100 (each with its
// prepared boss) and maze endless wave 20 come out of the prepared storage
// into a running-wave slot of their own without touching the heap.
TEST_F(ProceduralWaves, ArmedWaveStartsCopyPreparedWavesWithoutAllocating) {
  struct Case {
    std::int64_t mode;
    std::int64_t wave;
    std::string_view lastGroup;  // the boss the wave ends with
  };
  for (const Case& c : {Case{1, 50, ""}, Case{1, 100, ""}, Case{10, 20, "boss_gridshatter"}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " wave " << c.wave);
    Scene s;
    s.SetMode(c.mode);
    s.mcpForcedSeed = 4242;
    s.OnEnter();
    ASSERT_TRUE(s.capacityFrozen);
    ASSERT_LT(static_cast<std::int64_t>(s.waves.size()), c.wave);
    s.waveMgr.number = c.wave - 1;
    std::uint64_t allocations = 0;
    {
      base::testing::AllocationProbe probe;
      s.startNextWave();
      allocations = probe.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(s.waveMgr.number, c.wave);
    ASSERT_EQ(s.waveMgr.activeLen, 1u);
    const wavegen::ActiveWave& running = s.waveMgr.active[0];
    EXPECT_EQ(running.WaveNum, c.wave);
    EXPECT_EQ(running.WaveDef.Spawns, s.proceduralWave.Spawns);
    EXPECT_NE(running.WaveDef.Spawns.data(), s.proceduralWave.Spawns.data());  // its own copy
    const std::string_view last = running.WaveDef.Spawns.back().EnemyID.view();
    if (c.mode == 1) {
      EXPECT_EQ(last, s.preparedProceduralBoss(c.wave, s.dailySeed)->ID);
    } else {
      EXPECT_EQ(last, c.lastGroup);
    }
    EXPECT_EQ(s.proceduralWaveAdmissionSkipped, 0u);
    s.OnExit();
  }
}

// Past the prepared waves the start is refused with its notice, counted,
// and nothing else changes.
TEST_F(ProceduralWaves, ArmedWaveStartBeyondThePreparedWavesIsRefused) {
  scene.SetMode(1);
  scene.mcpForcedSeed = 8;
  scene.OnEnter();
  scene.waveMgr.number = 800;
  const std::int64_t currency = scene.currency;
  scene.startNextWave();
  EXPECT_EQ(scene.waveMgr.number, 800);
  EXPECT_EQ(scene.waveMgr.activeLen, 0u);
  EXPECT_EQ(scene.tc.waveBlockedText, "WAVE CAPACITY EXCEEDED");
  EXPECT_EQ(scene.proceduralWaveAdmissionSkipped, 1u);
  EXPECT_EQ(scene.currency, currency);
}

// A marker group spawns the boss prepared for its wave with the marker seed;
// without one the group's enemy is given up and counted, never generated.
TEST_F(ProceduralWaves, MarkerGroupsReleaseThePreparedBossOnly) {
  scene.SetMode(10);
  scene.mcpForcedSeed = 99;
  scene.OnEnter();
  scene.waveMgr.number = 49;
  scene.startNextWave();
  ASSERT_EQ(scene.waveMgr.activeLen, 1u);
  ASSERT_EQ(scene.waveMgr.active[0].WaveDef.Spawns.back().EnemyID.view(), "rogue_protocol");
  scene.updateWaves(15.0);  // every group is due: one enemy each
  ASSERT_NE(scene.boss.pendingEnemy, nullptr);
  EXPECT_EQ(scene.boss.pendingEnemy->Def, scene.preparedProceduralBoss(50, markerBossSeed(50, scene.simRNGSeed)));
  EXPECT_EQ(scene.waveMgr.active[0].Spawns.back().Count, 1);
  EXPECT_EQ(scene.proceduralWaveAdmissionSkipped, 0u);
  scene.OnExit();

  // A campaign wave list gets its markers' bosses at entry only.
  scene.mcpForcedSeed = 99;
  scene.OnEnter();
  data::WaveDef marked;
  marked.Spawns.push_back({"rogue_protocol", 1, 0, 0});
  scene.waves = {marked};
  const std::size_t tableSize = data::EnemyTable().size();
  scene.startNextWave();
  ASSERT_EQ(scene.waveMgr.activeLen, 1u);
  scene.updateWaves(1.0);
  EXPECT_EQ(scene.boss.pendingEnemy, nullptr);
  EXPECT_EQ(scene.waveMgr.active[0].Spawns[0].Count, 1);  // given up
  EXPECT_EQ(scene.proceduralWaveAdmissionSkipped, 1u);
  EXPECT_EQ(data::EnemyTable().size(), tableSize);
}

}  // namespace
}  // namespace lq::gameplay
