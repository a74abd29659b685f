#include "engine/internal/ui/frame_diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/testing/alloc_counter.h"

namespace engine::ui {
namespace {

constexpr int64_t kMs = 1'000'000;

int64_t fakeNow = 0;
int64_t fakeClock() { return fakeNow; }

class FrameDiagnosticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakeNow = 1'700'000'000'000 * kMs;
    lines.clear();
    lines.reserve(64);
    perflog::SetStandardLogger({.flags = 0, .prefix = "", .output = [this](std::string_view s) {
                                  lines.emplace_back(s);
                                }});
  }
  void TearDown() override { perflog::SetStandardLogger({}); }

  std::vector<std::string> lines;
};

TEST_F(FrameDiagnosticsTest, StallThresholdIsFiftyMilliseconds) {
  frameDiagnostics d(fakeClock);
  d.logFrameStallIfNeeded(1 * kMs, 48'900'000);
  EXPECT_TRUE(lines.empty());
  d.logFrameStallIfNeeded(0, 50 * kMs);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[FRAME-STALL] total=50ms mainCall=0s updateFrame=50ms threshold=50ms\n");
}

TEST_F(FrameDiagnosticsTest, SixtyMillisecondFramesLogOncePerHundredMilliseconds) {
  frameDiagnostics d(fakeClock);
  int64_t start = fakeNow;
  for (int i = 0; i < 10; ++i) {  // 600 ms of 60 ms frames
    fakeNow = start + i * 60 * kMs;
    d.logFrameStallIfNeeded(10 * kMs, 50 * kMs);
  }
  // Written at 0, 120, 240, 360 and 480 ms.
  ASSERT_EQ(lines.size(), 5u);
  for (const std::string& l : lines) {
    EXPECT_EQ(l, "[FRAME-STALL] total=60ms mainCall=10ms updateFrame=50ms threshold=50ms\n");
  }
}

TEST_F(FrameDiagnosticsTest, StallThrottleWindow) {
  frameDiagnostics d(fakeClock);
  int64_t start = fakeNow;
  d.logFrameStallIfNeeded(0, 60 * kMs);
  fakeNow = start + 60 * kMs;
  d.logFrameStallIfNeeded(0, 60 * kMs);
  fakeNow = start + 110 * kMs;
  d.logFrameStallIfNeeded(0, 60 * kMs);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(FrameDiagnosticsTest, DurationsAreRoundedToTheMicrosecond) {
  frameDiagnostics d(fakeClock);
  d.logUpdateFrameSubphasesIfNeeded(12'345'678, 40 * kMs);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[FRAME-PHASE] total=52.346ms impl=12.346ms swap=40ms\n");
}

TEST_F(FrameDiagnosticsTest, LongStallsPrintHoursMinutesAndSeconds) {
  frameDiagnostics d(fakeClock);
  d.logFrameStallIfNeeded(3'723'000 * kMs, 500 * kMs);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[FRAME-STALL] total=1h2m3.5s mainCall=1h2m3s updateFrame=500ms threshold=50ms\n");
}

TEST_F(FrameDiagnosticsTest, MainCallBreakdownThrottledToOneASecond) {
  frameDiagnostics d(fakeClock);
  int64_t start = fakeNow;
  d.logMainCallBreakdownIfNeeded(80 * kMs, 79'999'400, 0, 1'500'500, 2'000);
  fakeNow = start + 999 * kMs;
  d.logMainCallBreakdownIfNeeded(80 * kMs, 1, 2, 3, 4);
  fakeNow = start + 1000 * kMs;
  d.logMainCallBreakdownIfNeeded(10'001'000, 10 * kMs, 1'000, 0, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[MAIN-CALL] total=80ms update=79.999ms (poll=1.501ms outside=2µs) monitor=0s\n");
  EXPECT_EQ(lines[1], "[MAIN-CALL] total=10.001ms update=10ms (poll=0s outside=0s) monitor=1µs\n");
}

TEST_F(FrameDiagnosticsTest, KindsThrottleIndependently) {
  frameDiagnostics d(fakeClock);
  d.logMainCallBreakdownIfNeeded(80 * kMs, 80 * kMs, 0, 0, 0);
  d.logFrameStallIfNeeded(80 * kMs, 1 * kMs);
  d.logUpdateFrameSubphasesIfNeeded(50 * kMs, 0);
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(FrameDiagnosticsTest, WritingALineAllocatesNothing) {
  frameDiagnostics d(fakeClock);
  std::vector<std::string_view> seen;
  seen.reserve(64);
  static char copy[8192];
  perflog::SetStandardLogger({.flags = perflog::LstdFlags | perflog::Lmicroseconds, .prefix = "",
                              .output = [&](std::string_view s) { seen.push_back(s); }});
  int64_t start = fakeNow;
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 20; ++i) {
    fakeNow = start + i * 60 * kMs;
    d.logFrameStallIfNeeded(10 * kMs, 50 * kMs);
  }
  EXPECT_EQ(probe.Count(), 0u);
  ASSERT_EQ(seen.size(), 10u);
  std::string_view last = seen.back();
  last.copy(copy, sizeof copy);
  EXPECT_NE(last.find("[FRAME-STALL] total=60ms"), std::string_view::npos);
}

}  // namespace
}  // namespace engine::ui
