// The encounter's simulation random source. Every chance in a running
// encounter (critical hits, escalation offers, corruption rolls, spawn
// scatter) draws from one of these, on the game thread, so an encounter is a
// pure function of its seed: peers in lockstep, replays and digests all see
// the same stream.
//
// The generator is xoshiro256** (Blackman and Vigna), its four words filled
// from the 64-bit seed by SplitMix64 as its authors recommend. Both are fixed
// for good: changing either would change every recorded replay. The draws
// below are written out by hand, never through <random>'s distributions,
// whose results differ between standard libraries.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "internal/data/random_source.h"

namespace lq::data {

// The encounter's source is also the catalogue's random source, so weighted
// picks such as corruption rolls draw from the same stream.
class SimRNG final : public Int63Source {
 public:
  SimRNG() : SimRNG(0) {}
  explicit SimRNG(std::int64_t seed) { Seed(seed); }

  void Seed(std::int64_t seed) {
    std::uint64_t x = static_cast<std::uint64_t>(seed);
    for (std::uint64_t& word : s_) {
      x += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }

  // A non-negative integer below 2^63: the generator's top 63 bits.
  std::int64_t Int63() override { return static_cast<std::int64_t>(next() >> 1); }

  // Uniform in [0, 1) by the catalogue's one rule for it.
  double Float64() { return UniformDraw(*this); }

  // Uniform in [0, n) for n >= 1, without the bias of a plain remainder:
  // draws that fall in the incomplete last block of n are drawn again.
  // A bound below 1 answers 0 without drawing.
  std::int64_t Intn(std::int64_t n) {
    if (n <= 0) return 0;
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    const std::uint64_t span = std::uint64_t{1} << 63;
    const std::uint64_t limit = span - span % bound;
    for (;;) {
      std::uint64_t v = static_cast<std::uint64_t>(Int63());
      if (v < limit) return static_cast<std::int64_t>(v % bound);
    }
  }

  // Fisher-Yates from the last index down: for i = n-1 .. 1, swap(i, j) with
  // j = Intn(i + 1), also when j equals i.
  template <typename Swap>
  void Shuffle(std::int64_t n, Swap&& swap) {
    for (std::int64_t i = n - 1; i >= 1; --i) swap(i, Intn(i + 1));
  }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }

  std::array<std::uint64_t, 4> s_{};
};

}  // namespace lq::data
