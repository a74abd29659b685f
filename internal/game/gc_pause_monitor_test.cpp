#include "internal/game/gc_pause_monitor.h"

#include <gtest/gtest.h>

#include "internal/game/log_capture_test_util.h"
#include "internal/game/stall_monitor.h"

namespace lq::game {
namespace {

TEST(GCPauseReporterTest, LongPausesOfThePollMostRecentFirst) {
  MemoryStats stats;
  stats.NumGC = 409;
  gcPauseReporter r(stats);
  const int64_t now = wallNanos();
  // Three collections since: 2 ms, 0.5 ms, then 3 ms (the latest first).
  stats.NumGC = 412;
  stats.LastGCNanos = now - 12'000'000;
  stats.PauseNanos = {3'000'000, 500'000, 2'000'000, 9'000'000};
  stats.PauseCount = 4;
  LogCapture log;
  r.poll(stats, now);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[GC PAUSE] 3ms (NumGC=412, 12ms ago, threshold=1ms)",
                                                   "[GC PAUSE] 2ms (NumGC=412, 12ms ago, threshold=1ms)"}));
  r.poll(stats, now + 50'000'000);  // nothing new
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace lq::game
