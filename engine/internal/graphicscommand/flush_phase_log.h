// One throttled, allocation-free log line for a slow end-of-frame flush.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine::graphicscommand {

inline constexpr int64_t kSlowFlushThreshold = 50'000'000;  // ns, inclusive
inline constexpr int64_t kFlushLogInterval = 100'000'000;   // ns between two lines

// Durations in nanoseconds; a phase that did not run counts 0.
void logFlushPhasesIfNeeded(int64_t total, int64_t begin, int64_t exec, int64_t end, int64_t commands);
// The same with the wall-clock time given.
void logFlushPhasesAt(std::chrono::system_clock::time_point now, int64_t total, int64_t begin, int64_t exec,
                      int64_t end, int64_t commands);

}  // namespace engine::graphicscommand
