#include "internal/data/daily_rng.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <set>
#include <utility>

#include "internal/data/daily_rng_table.h"

namespace lq::data {
namespace {

TEST(DailyRNG, TableStartsWithThePublishedWords) {
  const auto& table = dailyRNGTable();
  EXPECT_EQ(table[0], -4181792142133755926);
  EXPECT_EQ(table[1], -4576982950128230565);
  EXPECT_EQ(table[2], 1395769623340756751);
}

TEST(DailyRNG, SeedsEqualModuloTheLehmerPrimeGiveEqualDraws) {
  constexpr std::int64_t prime = (std::int64_t{1} << 31) - 1;
  dailyRNG a(20261215);
  dailyRNG b(20261215 + prime);
  dailyRNG c(20261215 - prime);
  for (int i = 0; i < 50; ++i) {
    std::int64_t v = a.Intn(1000);
    EXPECT_EQ(b.Intn(1000), v);
    EXPECT_EQ(c.Intn(1000), v);
  }
}

TEST(DailyRNG, ZeroSeedStandsInForTheFixedSeed) {
  dailyRNG zero(0);
  dailyRNG fixed(89482311);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(zero.Intn(1 << 20), fixed.Intn(1 << 20));
}

TEST(DailyRNG, DrawsStayInRange) {
  dailyRNG rng(7);
  const std::array<std::int64_t, 9> bounds = {1, 2, 3, 7, 15, 64, 75, 1000, (std::int64_t{1} << 31) - 1};
  for (std::int64_t n : bounds) {
    for (int i = 0; i < 200; ++i) {
      std::int64_t v = rng.Intn(n);
      EXPECT_GE(v, 0);
      EXPECT_LT(v, n);
    }
  }
}

TEST(DailyRNG, ShuffleIsAPermutation) {
  dailyRNG rng(20260101);
  std::array<int, 12> list{};
  std::iota(list.begin(), list.end(), 0);
  rng.Shuffle(12, [&](std::int64_t i, std::int64_t j) {
    ASSERT_GE(j, 0);
    ASSERT_LE(j, i);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  });
  EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 12u);
}

using DailyRNGDeathTest = ::testing::Test;

TEST_F(DailyRNGDeathTest, NonPositiveBoundStops) {
  dailyRNG rng(1);
  EXPECT_DEATH(rng.Intn(0), "data: daily draw bound out of range");
}

}  // namespace
}  // namespace lq::data
