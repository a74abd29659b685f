#include "internal/data/seeded_rng.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace lq::data {
namespace {

TEST(SeededRNG, SeedZeroGivesTheKnownDraws) {
  seededRNG rng = newSeededRNG(0);
  EXPECT_EQ(rng.Intn(1000), 807);
  EXPECT_EQ(rng.Intn(1000), 424);
  EXPECT_EQ(rng.Intn(1000), 937);
}

TEST(SeededRNG, GeneratorSeedsOfTheWaveComposersGiveTheirKnownDraws) {
  seededRNG archetype = newSeededRNG(16 * 4000 + 1 * 11);
  EXPECT_EQ(archetype.Intn(10), 9);
  EXPECT_EQ(archetype.Intn(27), 15);
  seededRNG faction = newSeededRNG(20 * 5000 + 4 * 7);
  EXPECT_EQ(faction.Intn(3), 2);
  EXPECT_EQ(faction.Intn(22), 7);
}

TEST(SeededRNG, NonPositiveBoundsReturnZeroWithoutStepping) {
  seededRNG drawn = newSeededRNG(0);
  EXPECT_EQ(drawn.Intn(0), 0);
  EXPECT_EQ(drawn.Intn(-5), 0);
  EXPECT_EQ(drawn.Intn(1000), 807);
}

TEST(SeededRNG, NegativeSeedIsItsBitPattern) {
  seededRNG fromSeed = newSeededRNG(-1);
  seededRNG fromState(std::numeric_limits<std::uint64_t>::max());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fromSeed.Intn(1 << 30), fromState.Intn(1 << 30));
}

TEST(SeededRNG, ShuffleOfOneDrawsNothing) {
  seededRNG rng = newSeededRNG(0);
  int swaps = 0;
  rng.Shuffle(1, [&](std::int64_t, std::int64_t) { ++swaps; });
  EXPECT_EQ(swaps, 0);
  EXPECT_EQ(rng.Intn(1000), 807);
}

TEST(SeededRNG, ShuffleOfTwoMakesOneDrawAndSwapsOnZero) {
  for (std::int64_t seed = 0; seed < 8; ++seed) {
    seededRNG probe = newSeededRNG(seed);
    std::int64_t draw = probe.Intn(2);
    seededRNG rng = newSeededRNG(seed);
    std::array<int, 2> list = {10, 20};
    rng.Shuffle(2, [&](std::int64_t i, std::int64_t j) {
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    });
    EXPECT_EQ(list[0], draw == 0 ? 20 : 10) << "seed " << seed;
    EXPECT_EQ(rng.Intn(1 << 30), probe.Intn(1 << 30)) << "seed " << seed;
  }
}

TEST(SeededRNG, SeedFormulasWrapAround) {
  EXPECT_EQ(wrappingSeed(std::numeric_limits<std::int64_t>::max(), 2, 0), -2);
  EXPECT_EQ(wrappingSeed(std::numeric_limits<std::int64_t>::max(), 1, 1),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(wrappingSeed(100, 12345, -7), 1234493);
}

}  // namespace
}  // namespace lq::data
