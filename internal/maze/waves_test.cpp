#include "internal/maze/waves.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "internal/maze/maps.h"

namespace lq::maze {
namespace {

std::int64_t countOf(const data::WaveDef& wave, std::string_view id) {
  for (const data::WaveSpawn& s : wave.Spawns) {
    if (s.EnemyID == id) return s.Count;
  }
  return 0;
}

const data::WaveSpawn* groupOf(const data::WaveDef& wave, std::string_view id) {
  for (const data::WaveSpawn& s : wave.Spawns) {
    if (s.EnemyID == id) return &s;
  }
  return nullptr;
}

TEST(MazeCampaignWaves, EveryMapGetsItsWaveCount) {
  for (std::int64_t id = 1; id <= TotalMazeMaps(); ++id) {
    std::vector<data::WaveDef> waves = GetMazeWaves(id);
    ASSERT_EQ(static_cast<std::int64_t>(waves.size()), GetMazeMap(id)->Waves) << id;
    for (std::size_t i = 0; i < waves.size(); ++i) EXPECT_EQ(waves[i].Number, static_cast<std::int64_t>(i) + 1);
  }
  EXPECT_TRUE(GetMazeWaves(0).empty());
  EXPECT_TRUE(GetMazeWaves(31).empty());
  EXPECT_EQ(GetMazeWaves(17), GetMazeWaves(17));
}

TEST(MazeCampaignWaves, ThirtyWavesAtDifficultyOne) {
  auto wave = [](std::int64_t w) { return buildMazeWave(w, 30, 1.0); };
  data::WaveDef first = wave(1);
  ASSERT_EQ(first.Spawns.size(), 1u);
  EXPECT_EQ(first.Spawns[0], (data::WaveSpawn{"basic", 6, 1.0, 0}));
  EXPECT_EQ(first.BonusCurrency, 15);

  data::WaveDef third = wave(3);
  EXPECT_EQ(countOf(third, "basic"), 6);
  EXPECT_EQ(countOf(third, "fast"), 3);

  data::WaveDef eighteen = wave(18);
  EXPECT_EQ(eighteen.Spawns.back(), (data::WaveSpawn{"mender", 1, 0, 6.0}));

  data::WaveDef twentyOne = wave(21);
  EXPECT_EQ(countOf(twentyOne, "basic"), 5) << "the floor of 5";
  EXPECT_EQ(countOf(twentyOne, "fast"), 12);
  EXPECT_EQ(wave(24).Spawns.back(), (data::WaveSpawn{"mender", 1, 0, 7.0}));

  data::WaveDef twentyFive = wave(25);
  EXPECT_EQ(twentyFive.Spawns.back(), (data::WaveSpawn{"boss_tunnelbore", 1, 0, 12.0}));
  EXPECT_EQ(twentyFive.BonusCurrency, 181);

  data::WaveDef last = wave(30);
  EXPECT_EQ(countOf(last, "basic"), 7);
  EXPECT_EQ(countOf(last, "fast"), 16);
  ASSERT_GE(last.Spawns.size(), 3u);
  const std::size_t n = last.Spawns.size();
  EXPECT_EQ(last.Spawns[n - 3], (data::WaveSpawn{"spawner", 3, 2.0, 8.0}));
  EXPECT_EQ(last.Spawns[n - 2], (data::WaveSpawn{"boss_tunnelbore", 1, 0, 12.0}));
  EXPECT_EQ(last.Spawns[n - 1], (data::WaveSpawn{"boss_gridshatter", 1, 0, 14.0}));
  EXPECT_EQ(last.BonusCurrency, 360);
}

TEST(MazeCampaignWaves, ZeroDifficultyAndShortLists) {
  for (std::int64_t w : {1, 7, 14, 19, 26}) {
    data::WaveDef wave = buildMazeWave(w, 30, 0);
    EXPECT_EQ(wave.BonusCurrency, 15 + (w == 25 || w == 30 ? 150 : 0)) << w;
    if (w <= 2) {
      EXPECT_EQ(countOf(wave, "basic"), 5);
    }
  }
  for (const data::WaveDef& wave : GetMazeWaves(9)) {  // 20 waves: never a spawner or boss
    EXPECT_EQ(groupOf(wave, "spawner"), nullptr);
    EXPECT_EQ(groupOf(wave, "boss_tunnelbore"), nullptr);
  }
}

struct EndlessCase {
  std::int64_t w, n;
  double d;
  std::size_t groups;
  std::int64_t bonus;
};

TEST(MazeEndlessWaves, GroupCountsAndBonuses) {
  const EndlessCase cases[] = {
      {11, 10, 1, 13, 52},   {15, 10, 1, 19, 252},   {20, 10, 1, 21, 340},
      {50, 10, 1, 21, 1290}, {100, 10, 1, 22, 2340}, {8, 20, 1, 8, 35},
  };
  for (const EndlessCase& c : cases) {
    data::WaveDef wave = GenerateMazeEndlessWave(c.w, c.n, c.d);
    EXPECT_EQ(wave.Number, c.w);
    EXPECT_EQ(wave.Spawns.size(), c.groups) << c.w;
    EXPECT_EQ(wave.BonusCurrency, c.bonus) << c.w;
  }
}

TEST(MazeEndlessWaves, CountsOfTheFirstWavesPastTheList) {
  data::WaveDef eleven = GenerateMazeEndlessWave(11, 10, 1);
  const std::vector<std::pair<std::string_view, std::int64_t>> expected = {
      {"basic", 26},  {"fast", 12},   {"swarm", 25},  {"tank", 4},  {"spawner", 2},   {"shielded", 3}, {"flying", 2},
      {"harrier", 1}, {"carrier", 1}, {"phantom", 2}, {"leech", 1}, {"commander", 1}, {"mender", 1},
  };
  ASSERT_EQ(eleven.Spawns.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(eleven.Spawns[i].EnemyID, expected[i].first);
    EXPECT_EQ(eleven.Spawns[i].Count, expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(eleven.Spawns.back().Delay, 0);
  EXPECT_EQ(eleven.Spawns.back().StartAt, 10);

  data::WaveDef fifteen = GenerateMazeEndlessWave(15, 10, 1);
  EXPECT_EQ(countOf(fifteen, "bomber"), 0);
  EXPECT_EQ(countOf(fifteen, "warden"), 1);
  EXPECT_EQ(fifteen.Spawns.back(), (data::WaveSpawn{"boss_tunnelbore", 1, 0, 12}));

  data::WaveDef twenty = GenerateMazeEndlessWave(20, 10, 1);
  EXPECT_EQ(countOf(twenty, "basic"), 60);
  EXPECT_EQ(countOf(twenty, "fast"), 50);
  EXPECT_EQ(countOf(twenty, "swarm"), 100);
  EXPECT_EQ(countOf(twenty, "commander"), 2);
  EXPECT_EQ(countOf(twenty, "mender"), 2);
  EXPECT_EQ(twenty.Spawns.back(), (data::WaveSpawn{"boss_gridshatter", 1, 0, 14}));

  data::WaveDef fifty = GenerateMazeEndlessWave(50, 10, 1);
  EXPECT_EQ(countOf(fifty, "basic"), 150);
  EXPECT_EQ(countOf(fifty, "swarm"), 280);
  EXPECT_EQ(countOf(fifty, "commander"), 6);
  EXPECT_EQ(countOf(fifty, "warden"), 5);
  EXPECT_EQ(fifty.Spawns.back(), (data::WaveSpawn{"rogue_protocol", 1, 0, 15}));

  data::WaveDef hundred = GenerateMazeEndlessWave(100, 10, 1);
  EXPECT_NE(groupOf(hundred, "boss_gridshatter"), nullptr);
  EXPECT_NE(groupOf(hundred, "rogue_protocol"), nullptr);

  data::WaveDef hard = GenerateMazeEndlessWave(25, 10, 1.5);
  EXPECT_EQ(countOf(hard, "swarm"), 172);
  EXPECT_NE(groupOf(hard, "boss_tunnelbore"), nullptr);
  EXPECT_EQ(hard.BonusCurrency, 377);

  data::WaveDef early = GenerateMazeEndlessWave(8, 20, 1);
  for (auto [id, count] : std::vector<std::pair<std::string_view, std::int64_t>>{{"basic", 20},
                                                                                 {"fast", 8},
                                                                                 {"swarm", 16},
                                                                                 {"tank", 2},
                                                                                 {"spawner", 1},
                                                                                 {"shielded", 2},
                                                                                 {"flying", 1},
                                                                                 {"mender", 1}}) {
    EXPECT_EQ(countOf(early, id), count) << id;
  }
}

TEST(MazeEndlessWaves, TooLittleStorageIsRefusedAndPreparedStorageAllocatesNothing) {
  data::WaveDef small;
  small.Spawns.reserve(22);
  small.Number = 4;
  EXPECT_FALSE(GenerateMazeEndlessWaveInto(small, 100, 10, 1));
  EXPECT_EQ(small.Number, 0);
  EXPECT_TRUE(small.Spawns.empty());
  EXPECT_EQ(small.BonusCurrency, 0);

  data::WaveDef wave;
  wave.Spawns.reserve(MazeEndlessWaveSpawnCapacity);
  const data::WaveSpawn* storage = wave.Spawns.data();
  base::testing::AllocationProbe probe;
  for (std::int64_t w : {11, 15, 20, 50, 100}) ASSERT_TRUE(GenerateMazeEndlessWaveInto(wave, w, 10, 1));
  EXPECT_EQ(probe.Count(), 0u) << "the grid-shatter's id fits the group's inline room too";
  EXPECT_EQ(wave.Spawns.data(), storage);
  EXPECT_EQ(wave, GenerateMazeEndlessWave(100, 10, 1));
}

}  // namespace
}  // namespace lq::maze
