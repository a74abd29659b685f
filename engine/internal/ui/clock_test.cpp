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

TEST(RateMeterTest, RatesOfEachFullSecond) {
  struct Case {
    int64_t frameNanoseconds;
    int updatesPerFrame;
    int drawnEvery;  // frames
    double fps, tps;
  };
  for (const Case c : {Case{16'666'667, 1, 1, 60, 60}, Case{33'333'333, 2, 1, 30, 60}, Case{16'666'667, 1, 2, 30, 60},
                       Case{4'166'667, 0, 1, 240, 0}}) {
    FakeTime t;
    rateMeter m(t.clock());
    int frame = 0;
    // Just short of a second: nothing measured yet.
    while (t.now + c.frameNanoseconds < 1'000 * kMs + 1'000 * kMs) {
      t.now += c.frameNanoseconds;
      for (int u = 0; u < c.updatesPerFrame; ++u) m.countUpdate();
      m.countFrame(++frame % c.drawnEvery == 0);
    }
    EXPECT_EQ(m.framesPerSecond(), 0) << c.frameNanoseconds;
    t.now += c.frameNanoseconds;
    for (int u = 0; u < c.updatesPerFrame; ++u) m.countUpdate();
    m.countFrame(++frame % c.drawnEvery == 0);
    EXPECT_NEAR(m.framesPerSecond(), c.fps, 0.01) << c.frameNanoseconds << "/" << c.drawnEvery;
    EXPECT_NEAR(m.updatesPerSecond(), c.tps, 0.01) << c.frameNanoseconds;
  }
}

TEST(RateMeterTest, AStalledLoopMeasuresItsLongSecond) {
  FakeTime t;
  rateMeter m(t.clock());
  for (int i = 0; i < 60; ++i) {
    t.now += 16'666'667;
    m.countUpdate();
    m.countFrame(true);
  }
  ASSERT_NEAR(m.framesPerSecond(), 60, 0.01);
  t.now += 4'000 * kMs;  // one frame that took four seconds
  m.countUpdate();
  m.countFrame(true);
  EXPECT_NEAR(m.framesPerSecond(), 0.25, 1e-9);
  EXPECT_NEAR(m.updatesPerSecond(), 0.25, 1e-9);
}

}  // namespace
}  // namespace engine::ui
