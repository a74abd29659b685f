#include "internal/game/freeze_watchdog.h"

#include <gtest/gtest.h>

#include "internal/game/log_capture_test_util.h"
#include "internal/game/stall_monitor.h"

namespace lq::game {
namespace {

using namespace std::chrono_literals;

// The check loop itself wakes only every hour here; the tests call check
// with their own clock.
class FreezeWatchdogTest : public ::testing::Test {
 protected:
  freezeWatchdog w{4h};
  const int64_t later = wallNanos() + int64_t{5} * 3600 * 1'000'000'000;
};

TEST_F(FreezeWatchdogTest, ReportsAStallOnceWithPhaseSceneAndAllStacks) {
  w.setUnfocused(false);
  w.mark("update_scene", SceneGameplay);
  LogCapture log;
  EXPECT_TRUE(w.check(later));
  EXPECT_FALSE(w.check(later + 1));
  const auto lines = log.With("[WATCHDOG]");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("[WATCHDOG] main thread stalled for "), std::string::npos);
  EXPECT_NE(lines[0].find(" | phase=update_scene | scene=gameplay | snapshot=unavailable"), std::string::npos);
  EXPECT_EQ(lines[1], "[WATCHDOG] stacks of all threads:");
  EXPECT_GE(log.With("thread ").size(), 2u);  // this one and the check loop
  // A new mark arms it again.
  w.mark("update_scene", SceneGameplay);
  EXPECT_TRUE(w.check(later + 2));
}

TEST_F(FreezeWatchdogTest, NothingBeforeFocusWhileUnfocusedOrBeforeTheTimeout) {
  w.mark("update_scene", SceneGameplay);
  EXPECT_FALSE(w.check(later));  // no tick has seen the window focused yet
  w.setUnfocused(false);
  EXPECT_FALSE(w.check(wallNanos()));
  w.setUnfocused(true);
  EXPECT_FALSE(w.check(later));
}

TEST(FreezeWatchdogIntervalTest, QuarterOfTheTimeoutAtLeast250ms) {
  EXPECT_EQ(freezeWatchdog(2s).interval(), 500ms);
  EXPECT_EQ(freezeWatchdog(500ms).interval(), 250ms);
  EXPECT_EQ(freezeWatchdog(5s).interval(), 1250ms);
}

}  // namespace
}  // namespace lq::game
