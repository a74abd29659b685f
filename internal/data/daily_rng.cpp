#include "internal/data/daily_rng.h"

#include "base/fatal.h"
#include "internal/data/daily_rng_table.h"

namespace lq::data {
namespace {

constexpr std::int64_t int31Max = (std::int64_t{1} << 31) - 1;

// One step of the minimal-standard Lehmer sequence, x × 48271 mod (2^31 − 1),
// by Schrage's method so that nothing overflows.
std::int64_t lehmerNext(std::int64_t x) {
  constexpr std::int64_t a = 48271;
  constexpr std::int64_t q = 44488;  // int31Max / a
  constexpr std::int64_t r = 3399;   // int31Max % a
  std::int64_t next = a * (x % q) - r * (x / q);
  return next < 0 ? next + int31Max : next;
}

}  // namespace

dailyRNG::dailyRNG(std::int64_t seed) {
  seed %= int31Max;
  if (seed < 0) seed += int31Max;
  if (seed == 0) seed = 89482311;
  std::int64_t x = seed;
  const std::array<std::int64_t, length>& table = dailyRNGTable();
  for (std::int64_t i = -20; i < static_cast<std::int64_t>(length); ++i) {
    x = lehmerNext(x);
    if (i < 0) continue;
    std::uint64_t word = static_cast<std::uint64_t>(x) << 40;
    x = lehmerNext(x);
    word ^= static_cast<std::uint64_t>(x) << 20;
    x = lehmerNext(x);
    word ^= static_cast<std::uint64_t>(x);
    word ^= static_cast<std::uint64_t>(table[static_cast<std::size_t>(i)]);
    state_[static_cast<std::size_t>(i)] = word;
  }
}

std::uint64_t dailyRNG::step() {
  if (--tap_ < 0) tap_ += static_cast<std::int64_t>(length);
  if (--feed_ < 0) feed_ += static_cast<std::int64_t>(length);
  std::uint64_t word =
      state_[static_cast<std::size_t>(feed_)] + state_[static_cast<std::size_t>(tap_)];
  state_[static_cast<std::size_t>(feed_)] = word;
  return word;
}

std::int64_t dailyRNG::Intn(std::int64_t n) {
  if (n <= 0 || n > int31Max) base::Fatal("data: daily draw bound out of range");
  if ((n & (n - 1)) == 0) return value31() & (n - 1);
  std::int64_t max = int31Max - ((int31Max + 1) % n);
  std::int64_t v = value31();
  while (v > max) v = value31();
  return v % n;
}

// Lemire's multiply-and-reject bounded draw on a 32-bit value.
std::int64_t dailyRNG::boundedIndex(std::uint32_t n) {
  auto draw32 = [this] { return static_cast<std::uint32_t>(value63() >> 31); };
  std::uint64_t product = std::uint64_t{draw32()} * n;
  const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
  while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{draw32()} * n;
  return static_cast<std::int64_t>(product >> 32);
}

}  // namespace lq::data
