#include "internal/data/sim_rng.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace lq::data {
namespace {

// The stream is part of every replay file: these values may never change.
TEST(SimRNG, StreamOfASeedIsFixed) {
  SimRNG rng(42);
  const std::array<std::uint64_t, 4> want = {0x0abc05970617638bULL, 0x30826cc336889d3fULL,
                                             0x570ba9991cf24cd0ULL, 0x765c56a381d9b050ULL};
  for (std::uint64_t v : want) EXPECT_EQ(static_cast<std::uint64_t>(rng.Int63()), v);
  EXPECT_EQ(SimRNG(0).Float64(), 0.60126299941790484);
  EXPECT_NE(SimRNG(43).Int63(), SimRNG(42).Int63());
}

TEST(SimRNG, DrawsStayInRange) {
  SimRNG rng(7);
  for (int i = 0; i < 100000; ++i) {
    EXPECT_GE(rng.Int63(), 0);
    double f = rng.Float64();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
    std::int64_t k = rng.Intn(7);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 7);
  }
  EXPECT_EQ(rng.Intn(1), 0);
  EXPECT_EQ(rng.Intn(0), 0);
}

// A bound just above 2^62 makes a plain remainder land in the lower half of
// the range two times in three; the unbiased draw keeps both halves even.
TEST(SimRNG, BoundedDrawHasNoRemainderBias) {
  SimRNG rng(11);
  const std::int64_t n = (std::int64_t{1} << 62) + (std::int64_t{1} << 61);
  int lower = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) lower += rng.Intn(n) < n / 2;
  EXPECT_NEAR(static_cast<double>(lower) / draws, 0.5, 0.02);
}

TEST(SimRNG, ShuffleIsAPermutationDrawnFromTheTop) {
  SimRNG rng(5), mirror(5);
  std::array<int, 10> v{};
  std::iota(v.begin(), v.end(), 0);
  rng.Shuffle(10, [&](std::int64_t i, std::int64_t j) { std::swap(v[i], v[j]); });
  std::array<int, 10> w{};
  std::iota(w.begin(), w.end(), 0);
  for (std::int64_t i = 9; i >= 1; --i) std::swap(w[i], w[mirror.Intn(i + 1)]);
  EXPECT_EQ(v, w);
  std::array<int, 10> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(SimRNG, DrawingAllocatesNothing) {
  SimRNG rng(3);
  base::testing::AllocationProbe probe;
  double sum = 0;
  for (int i = 0; i < 1000; ++i) sum += rng.Float64() + static_cast<double>(rng.Intn(9));
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace lq::data
