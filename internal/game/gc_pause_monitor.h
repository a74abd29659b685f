// Long pauses of a collecting memory manager, written one line each without
// allocating. This program manages its memory itself and has no collector
// to pause it, so the background poll is never started; the reporter keeps
// the rule for a memory manager that does report collections.
#pragma once

#include <array>
#include <cstdint>

#include "engine/exp/perflog/perflog.h"

namespace lq::game {

inline constexpr int64_t kGCPauseThresholdNanos = 1'000'000;

// A memory manager's collection figures: the number of completed
// collections, when the last one ended, and the recent pauses, most recent
// first.
struct MemoryStats {
  uint64_t NumGC = 0;
  int64_t LastGCNanos = 0;
  std::array<int64_t, 256> PauseNanos{};  // PauseNanos[0] is the latest
  size_t PauseCount = 0;
};

class gcPauseReporter {
 public:
  explicit gcPauseReporter(const MemoryStats& first);
  // One poll as of nowNanos: a line for each new pause of 1 ms or more,
  // most recent first.
  void poll(const MemoryStats& stats, int64_t nowNanos);

 private:
  uint64_t seen_;
  engine::perflog::Buffer line_;
};

// Starts the 50 ms poll once per process, when the memory manager reports
// collections; here it never does.
void StartGCPauseMonitor();

}  // namespace lq::game
