#include "internal/game/stall_monitor.h"

#include <gtest/gtest.h>

#include "internal/game/log_capture_test_util.h"

namespace lq::game {
namespace {

constexpr int64_t kMs = 1'000'000;

TEST(StallMonitorTest, LinesAreSpacedAtLeastOneHundredMilliseconds) {
  prepareStallDiagnostics();
  struct Case {
    int64_t gapMs;
    size_t lines;
  };
  int64_t now = wallNanos();
  for (const Case c : {Case{80, 1}, Case{120, 2}, Case{30, 1}}) {
    now += 1000 * kMs;  // well clear of the previous case
    LogCapture log;
    logStallAt("DRAW", 60 * kMs, now);
    logStallAt("DRAW", 60 * kMs, now + c.gapMs * kMs);
    EXPECT_EQ(log.With("[STALL]").size(), c.lines) << c.gapMs;
  }
}

TEST(StallMonitorTest, LineNamesTheKindAndRoundsToMicroseconds) {
  prepareStallDiagnostics();
  LogCapture log;
  logStallAt("UPDATE", 61'245'400, wallNanos() + 10'000 * kMs);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "[STALL] UPDATE took 61.245ms (threshold=50ms)");
}

TEST(StallMonitorTest, UpdateEndWithoutStartWritesNothing) {
  LogCapture log;
  markUpdateEnd();
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace lq::game
