#include "engine/internal/ui/clock.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

constexpr int64_t kMs = 1'000'000;

struct FakeTime {
  int64_t now = 1'000 * kMs;
  MonotonicClock clock() {
    return [this] { return now; };
  }
};

TEST(UpdateClockTest, OneUpdatePerTickAtSixtyFrames) {
  FakeTime t;
  updateClock c(t.clock());
  int64_t total = 0;
  for (int i = 0; i < 600; ++i) {
    t.now += 16'666'667;
    total += c.updateCount();
  }
  EXPECT_EQ(total, 600);
}

TEST(UpdateClockTest, FastFramesGetNoUpdateMostOfTheTime) {
  FakeTime t;
  updateClock c(t.clock());
  int64_t total = 0;
  int zeros = 0;
  for (int i = 0; i < 240; ++i) {  // one second at 240 frames per second
    t.now += 4'166'667;
    int64_t n = c.updateCount();
    total += n;
    zeros += n == 0;
  }
  EXPECT_EQ(total, 60);
  EXPECT_EQ(zeros, 180);
}

TEST(UpdateClockTest, MoreThanHalfATickCountsAsOne) {
  FakeTime t;
  updateClock c(t.clock());
  t.now += 8 * kMs;
  EXPECT_EQ(c.updateCount(), 0);
  t.now += 1 * kMs;  // 9 ms: more than half of 16.67 ms
  EXPECT_EQ(c.updateCount(), 1);
}

TEST(UpdateClockTest, SlowFramesCatchUpWithinTheLimit) {
  FakeTime t;
  updateClock c(t.clock());
  t.now += 50 * kMs;  // three ticks
  EXPECT_EQ(c.updateCount(), 3);
  t.now += 34 * kMs;  // the mark is at 50 ms exactly, so two more
  EXPECT_EQ(c.updateCount(), 2);
}

TEST(UpdateClockTest, AStallRunsOneUpdateNotTwelve) {
  FakeTime t;
  updateClock c(t.clock());
  t.now += 16'666'667;
  EXPECT_EQ(c.updateCount(), 1);
  t.now += 200 * kMs;
  EXPECT_EQ(c.updateCount(), 1);
  // The clock started afresh at the end of the stall.
  t.now += 16'666'667;
  EXPECT_EQ(c.updateCount(), 1);
  t.now += 5 * kMs;
  EXPECT_EQ(c.updateCount(), 0);
}

}  // namespace
}  // namespace engine::ui
