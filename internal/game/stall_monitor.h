// Always-on frame diagnostics: every tick's update and every frame's draw is
// timed, and one that takes 50 ms or more writes a line, at most one line
// per 100 ms. Lines are built in a preallocated buffer: a stall costs no
// allocation on the paths where stalls happen.
#pragma once

#include <cstdint>
#include <string_view>

namespace lq::game {

inline constexpr int64_t kStallThresholdNanos = 50'000'000;
inline constexpr int64_t kStallLineSpacingNanos = 100'000'000;

// Prepares the line buffer once per process.
void prepareStallDiagnostics();
void markUpdateStart();
void markUpdateEnd();
void markDrawStart();
void markDrawEnd();
// Writes one throttled line for a stall of `elapsedNanos`, as of `nowNanos`
// (wall clock, nanoseconds since the epoch).
void logStallAt(std::string_view label, int64_t elapsedNanos, int64_t nowNanos);

int64_t wallNanos();

}  // namespace lq::game
