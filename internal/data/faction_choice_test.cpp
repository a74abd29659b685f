#include "internal/data/faction_choice.h"

#include <gtest/gtest.h>

#include <array>

#include "internal/data/seeded_rng.h"

namespace lq::data {
namespace {

TEST(FactionChoice, ChanceByLevel) {
  EXPECT_EQ(factionWaveChance(16), 0.3);
  EXPECT_EQ(factionWaveChance(20), 0.3);
  EXPECT_EQ(factionWaveChance(21), 0.45);
  EXPECT_EQ(factionWaveChance(26), 0.55);
  EXPECT_EQ(factionWaveChance(45), 0.7);
  EXPECT_EQ(factionWaveChance(46), 0.8);
  EXPECT_EQ(factionWaveChance(61), 0.9);
  EXPECT_EQ(factionWaveChance(74), 0.9);
  EXPECT_EQ(factionWaveChance(75), 1.0);
}

TEST(FactionChoice, FirstDrawsOfLevel16) {
  const std::array<std::int64_t, 17> draws = {207, 174, 492, 459, 425, 744, 711, 677, 996,
                                              963, 929, 248, 215, 181, 500, 467, 433};
  for (std::int64_t wave = 1; wave <= 17; ++wave) {
    seededRNG rng = newSeededRNG(16 * 1000 + wave);
    EXPECT_EQ(rng.Intn(1000), draws[static_cast<std::size_t>(wave - 1)]) << "wave " << wave;
  }
}

TEST(FactionChoice, PrimaryFactionsOfLevel16) {
  const std::array<FactionID, 17> want = {1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 1, 6, 0, 0, 0};
  for (std::int64_t wave = 1; wave <= 17; ++wave) {
    EXPECT_EQ(FactionForWave(16, wave, 17), want[static_cast<std::size_t>(wave - 1)])
        << "wave " << wave;
  }
  EXPECT_EQ(FactionForWave(20, 5, 21), 0);
}

TEST(FactionChoice, FactionTriplesOfLevel75) {
  struct Triple {
    FactionID primary, secondary, tertiary;
  };
  const std::array<Triple, 5> want = {{{3, 0, 0}, {1, 4, 0}, {1, 3, 2}, {1, 4, 0}, {6, 4, 2}}};
  for (std::int64_t wave = 1; wave <= 5; ++wave) {
    const Triple& t = want[static_cast<std::size_t>(wave - 1)];
    EXPECT_EQ(FactionForWave(75, wave, 35), t.primary) << "wave " << wave;
    EXPECT_EQ(SecondaryFactionForWave(75, wave, 35), t.secondary) << "wave " << wave;
    EXPECT_EQ(TertiaryFactionForWave(75, wave, 35), t.tertiary) << "wave " << wave;
  }
  for (std::int64_t wave = 1; wave <= 35; ++wave) EXPECT_NE(FactionForWave(75, wave, 35), 0);
}

TEST(FactionChoice, PairsOfLevel45) {
  const std::array<std::array<FactionID, 2>, 5> want = {{{0, 0}, {0, 0}, {4, 1}, {4, 0}, {1, 3}}};
  for (std::int64_t wave = 1; wave <= 5; ++wave) {
    const auto& pair = want[static_cast<std::size_t>(wave - 1)];
    EXPECT_EQ(FactionForWave(45, wave, 28), pair[0]) << "wave " << wave;
    EXPECT_EQ(SecondaryFactionForWave(45, wave, 28), pair[1]) << "wave " << wave;
    EXPECT_EQ(TertiaryFactionForWave(45, wave, 28), 0) << "wave " << wave;
  }
}

TEST(FactionChoice, SecondaryAndTertiaryDrawsOfTheirOwnGenerators) {
  EXPECT_EQ(newSeededRNG(45 * 2000 + 1 * 3).Intn(100), 21);
  EXPECT_EQ(newSeededRNG(50 * 2000 + 4 * 3).Intn(100), 73);
  EXPECT_EQ(SecondaryFactionForWave(50, 4, 23), 0);
  EXPECT_EQ(newSeededRNG(60 * 3000 + 1 * 7).Intn(100), 2);
}

TEST(FactionChoice, NoFactionsBelowTheirLevels) {
  for (std::int64_t level = 1; level <= 74; ++level) {
    for (std::int64_t wave = 1; wave <= 15; ++wave) {
      if (level < 16) {
        EXPECT_EQ(FactionForWave(level, wave, 15), 0);
      }
      if (level < 45) {
        EXPECT_EQ(SecondaryFactionForWave(level, wave, 15), 0);
      }
      if (level < 60) {
        EXPECT_EQ(TertiaryFactionForWave(level, wave, 15), 0);
      }
    }
  }
}

TEST(FactionChoice, MixedFactionsAreDistinctAndNestInEachOther) {
  for (std::int64_t level = 16; level <= 75; ++level) {
    for (std::int64_t wave = 1; wave <= 35; ++wave) {
      FactionID p = FactionForWave(level, wave, 35);
      FactionID s = SecondaryFactionForWave(level, wave, 35);
      FactionID t = TertiaryFactionForWave(level, wave, 35);
      if (s != 0) {
        EXPECT_NE(p, 0);
        EXPECT_NE(s, p);
      }
      if (t != 0) {
        EXPECT_NE(s, 0);
        EXPECT_NE(t, p);
        EXPECT_NE(t, s);
      }
    }
  }
}

}  // namespace
}  // namespace lq::data
