#include "internal/game/gc_pause_monitor.h"

#include <algorithm>
#include <chrono>

namespace lq::game {
namespace {

int64_t roundToMillisecond(int64_t nanos) { return (nanos + 500'000) / 1'000'000 * 1'000'000; }

}  // namespace

gcPauseReporter::gcPauseReporter(const MemoryStats& first) : seen_(first.NumGC) {
  line_.Prepare(__FILE__, __LINE__);
}

void gcPauseReporter::poll(const MemoryStats& stats, int64_t nowNanos) {
  if (stats.NumGC <= seen_) return;
  const size_t n = std::min<uint64_t>(stats.NumGC - seen_, stats.PauseCount);
  const int64_t age = roundToMillisecond(nowNanos - stats.LastGCNanos);
  for (size_t i = 0; i < n; ++i) {
    const int64_t pause = stats.PauseNanos[i];
    if (pause < kGCPauseThresholdNanos) continue;
    line_.Begin(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(nowNanos))));
    line_.Line()
        .Text("[GC PAUSE] ")
        .Duration(pause)
        .Text(" (NumGC=")
        .Uint(stats.NumGC)
        .Text(", ")
        .Duration(age)
        .Text(" ago, threshold=")
        .Duration(kGCPauseThresholdNanos)
        .Text(")");
    line_.Flush();
  }
  seen_ = stats.NumGC;
}

void StartGCPauseMonitor() {}

}  // namespace lq::game
