#include "internal/scenes/gameplay/wavegen/active_wave.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/testing/alloc_counter.h"

namespace lq::wavegen {
namespace {

data::WaveDef waveWith(std::int64_t number, std::int64_t groups, std::int64_t bonus) {
  data::WaveDef def{number, {}, bonus};
  for (std::int64_t i = 0; i < groups; ++i) def.Spawns.push_back({"basic", i + 1, 0.5, 0});
  return def;
}

ActiveWave running(std::int64_t w, std::int64_t groups, std::int64_t bonus, bool done) {
  ActiveWave wave = NewActiveWave(w, waveWith(w, groups, bonus));
  wave.Done = done;
  return wave;
}

TEST(ActiveWave, NewRecordHasOneZeroedStatePerGroup) {
  data::WaveDef def = waveWith(3, 4, 70);
  ActiveWave wave = NewActiveWave(5, def);
  EXPECT_EQ(wave.WaveNum, 5);
  EXPECT_EQ(wave.WaveDef, def);
  EXPECT_EQ(wave.Timer, 0);
  EXPECT_FALSE(wave.Done);
  ASSERT_EQ(wave.Spawns.size(), 4u);
  for (const SpawnState& s : wave.Spawns) {
    EXPECT_EQ(s.SpawnIndex, 0);
    EXPECT_EQ(s.Timer, 0);
    EXPECT_EQ(s.Count, 0);
  }
}

TEST(ActiveWave, RemoveCompletedKeepsRunningOrderAndPaysFinishedBonuses) {
  std::vector<ActiveWave> list;
  list.push_back(running(1, 2, 10, true));   // A
  list.push_back(running(2, 3, 20, false));  // B
  list.push_back(running(3, 4, 30, true));   // C
  list.push_back(running(4, 5, 40, false));  // D
  const data::WaveSpawn* storageA = list[0].WaveDef.Spawns.data();
  const data::WaveSpawn* storageC = list[2].WaveDef.Spawns.data();
  const SpawnState* statesC = list[2].Spawns.data();

  base::testing::AllocationProbe probe;
  RemovedWaves removed = RemoveCompleted(list);
  EXPECT_EQ(probe.Count(), 0u);

  EXPECT_EQ(removed.Bonus, 40);
  ASSERT_EQ(removed.Active.size(), 2u);
  EXPECT_EQ(removed.Active.data(), list.data());
  EXPECT_EQ(list[0].WaveNum, 2);
  EXPECT_EQ(list[0].WaveDef.BonusCurrency, 20);
  EXPECT_EQ(list[1].WaveNum, 4);
  EXPECT_EQ(list[1].WaveDef.BonusCurrency, 40);
  // Position 2 owns C's former storage, position 3 A's, both cleared.
  EXPECT_EQ(list[2].WaveDef.Spawns.data(), storageC);
  EXPECT_EQ(list[2].Spawns.data(), statesC);
  EXPECT_EQ(list[3].WaveDef.Spawns.data(), storageA);
  for (std::size_t i = 2; i < 4; ++i) {
    EXPECT_EQ(list[i].WaveNum, 0);
    EXPECT_EQ(list[i].WaveDef.Number, 0);
    EXPECT_EQ(list[i].WaveDef.BonusCurrency, 0);
    EXPECT_TRUE(list[i].WaveDef.Spawns.empty());
    EXPECT_TRUE(list[i].Spawns.empty());
    EXPECT_FALSE(list[i].Done);
  }
  EXPECT_GE(list[2].WaveDef.Spawns.capacity(), 4u);
  EXPECT_GE(list[3].Spawns.capacity(), 2u);
}

TEST(ActiveWave, RemoveCompletedEdgeCases) {
  std::vector<ActiveWave> empty;
  RemovedWaves none = RemoveCompleted(empty);
  EXPECT_TRUE(none.Active.empty());
  EXPECT_EQ(none.Bonus, 0);

  std::vector<ActiveWave> allRunning = {running(1, 1, 10, false), running(2, 1, 20, false)};
  RemovedWaves kept = RemoveCompleted(allRunning);
  EXPECT_EQ(kept.Active.size(), 2u);
  EXPECT_EQ(kept.Bonus, 0);
  EXPECT_EQ(allRunning[0].WaveNum, 1);
  EXPECT_EQ(allRunning[1].WaveNum, 2);

  std::vector<ActiveWave> allDone = {running(1, 1, 10, true), running(2, 1, 20, true),
                                     running(3, 1, 5, true)};
  RemovedWaves gone = RemoveCompleted(allDone);
  EXPECT_TRUE(gone.Active.empty());
  EXPECT_EQ(gone.Bonus, 35);
}

TEST(ActiveWave, ResetReusesAKeptRecordWithoutAllocating) {
  std::vector<ActiveWave> list = {running(1, 6, 10, true)};
  RemoveCompleted(list);
  ActiveWave& kept = list[0];
  data::WaveDef next = waveWith(7, 5, 99);

  base::testing::AllocationProbe probe;
  ASSERT_TRUE(ResetActiveWave(kept, 7, next));
  EXPECT_EQ(probe.Count(), 0u);

  EXPECT_EQ(kept.WaveNum, 7);
  EXPECT_EQ(kept.WaveDef, next);
  EXPECT_NE(kept.WaveDef.Spawns.data(), next.Spawns.data());
  ASSERT_EQ(kept.Spawns.size(), 5u);
  EXPECT_EQ(kept.Spawns[4].Count, 0);
  EXPECT_EQ(kept.Timer, 0);
  EXPECT_FALSE(kept.Done);
  next.Spawns[0].Count = 1000;
  EXPECT_EQ(kept.WaveDef.Spawns[0].Count, 1);
}

TEST(ActiveWave, ResetRefusesARecordThatIsTooSmall) {
  ActiveWave record = running(2, 4, 10, false);
  record.Timer = 3.5;
  record.Spawns[1].Count = 2;
  ActiveWave before = record;
  EXPECT_FALSE(ResetActiveWave(record, 3, waveWith(3, 5, 50)));
  EXPECT_EQ(record.WaveNum, before.WaveNum);
  EXPECT_EQ(record.WaveDef, before.WaveDef);
  EXPECT_EQ(record.Timer, 3.5);
  EXPECT_EQ(record.Spawns[1].Count, 2);
}

}  // namespace
}  // namespace lq::wavegen
