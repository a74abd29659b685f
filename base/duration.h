// Durations as the game's logs print them: "1h2m3.5s", "61.245ms", "750µs",
// "12ns", "0s". Whole hours, minutes and seconds from one second up; below
// that the largest unit that fits, with the fraction's trailing zeros dropped.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace base {

// Room for the longest text, "-2562047h47m16.854775808s" (25 bytes).
inline constexpr std::size_t kMaxDurationText = 32;

// Writes the text to out (at least kMaxDurationText bytes, no terminator) and
// returns its length. Allocates nothing, for per-frame diagnostics.
std::size_t FormatDurationTo(std::chrono::nanoseconds d, char* out);

std::string FormatDuration(std::chrono::nanoseconds d);

}  // namespace base
