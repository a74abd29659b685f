// The daily trial's generator: the classic additive lagged Fibonacci
// generator with lags 607 and 273, seeded through the minimal-standard
// Lehmer sequence and a fixed table of 607 pre-mixed words. Every player
// whose clock shows the same date gets the same draws from it.
#pragma once

#include <array>
#include <cstdint>

namespace lq::data {

class dailyRNG {
 public:
  explicit dailyRNG(std::int64_t seed);

  // A value from 0 to n - 1 for 0 < n < 2^31; the daily draws never pass
  // anything else, and anything else ends the program.
  std::int64_t Intn(std::int64_t n);

  // Permutes a list of length n in place, calling swap(i, j) for i from
  // n - 1 down to 1.
  template <typename Swap>
  void Shuffle(std::int64_t n, Swap&& swap) {
    for (std::int64_t i = n - 1; i > 0; --i) swap(i, boundedIndex(static_cast<std::uint32_t>(i + 1)));
  }

  static constexpr std::size_t length = 607;
  static constexpr std::size_t lag = 273;

 private:
  std::uint64_t step();
  std::int64_t value63() { return static_cast<std::int64_t>(step() & 0x7fffffffffffffffULL); }
  std::int64_t value31() { return value63() >> 32; }
  std::int64_t boundedIndex(std::uint32_t n);

  std::array<std::uint64_t, length> state_{};
  std::int64_t tap_ = 0;
  std::int64_t feed_ = static_cast<std::int64_t>(length - lag);
};

}  // namespace lq::data
