// The deterministic source of every pseudo-random choice the wave, faction
// and procedural-boss generators make. Each generator creates one from a seed
// built out of its own inputs (level, wave, run seed), draws a few numbers in
// a fixed order and drops it, so a wave or boss comes out the same on every
// run and every machine. Nothing here is shared; a generator lives on the
// stack of the call that made it and allocates nothing.
#pragma once

#include <cstdint>

namespace lq::data {

// A 64-bit linear congruential generator with Knuth's MMIX constants.
class seededRNG {
 public:
  explicit constexpr seededRNG(std::uint64_t state) : state_(state) {}

  // A value from 0 to n - 1, after one step; 0 without a step when n <= 0.
  constexpr std::int64_t Intn(std::int64_t n) {
    if (n <= 0) return 0;
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::int64_t>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }

  // Fisher-Yates from the last index down: exactly n - 1 draws, each
  // followed by swap(i, j) (also when j == i).
  template <typename Swap>
  constexpr void Shuffle(std::int64_t n, Swap&& swap) {
    for (std::int64_t i = n - 1; i >= 1; --i) swap(i, Intn(i + 1));
  }

 private:
  std::uint64_t state_;
};

// The seed's bit pattern is the starting state, with no mixing step.
constexpr seededRNG newSeededRNG(std::int64_t seed) {
  return seededRNG(static_cast<std::uint64_t>(seed));
}

// Seeds are formed in 64-bit wrap-around arithmetic: a * x + b.
constexpr std::int64_t wrappingSeed(std::int64_t a, std::int64_t x, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(x) +
                                   static_cast<std::uint64_t>(b));
}

}  // namespace lq::data
