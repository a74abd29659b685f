// The state digest: a canonical row table of an encounter's simulation state
// and its SHA-256. Two runs that agree on every row agree on the digest, and
// when they do not, diffing the rows shows which tower or enemy parted ways.
// Floats are quantised to hundredths so the table reads as plain integers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq::gameplay {

struct Tower;
struct Enemy;

// The header row's counters.
struct digestHeader {
  std::uint32_t tick = 0;
  std::int64_t currency = 0;
  std::int64_t lives = 0;
  std::int64_t score = 0;
  std::int64_t wave = 0;
  std::int64_t state = 0;
  std::int64_t projectiles = 0;
};

// v × 100 rounded half away from zero; a negative value that rounds to zero
// is 0. Values outside the 64-bit range are held at its ends.
std::int64_t quantizeDigestValue(double v);

// Writes the header, one row per tower by instance id, one per enemy in list
// order and the health totals into out (cleared first). sortScratch receives
// the towers in id order; the encounter's own list keeps its order.
void writeDigestRows(std::string& out, std::vector<const Tower*>& sortScratch, const digestHeader& header,
                     std::span<Tower* const> towers, std::span<Enemy* const> enemies);

// SHA-256 of the bytes as 64 lowercase hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace lq::gameplay
