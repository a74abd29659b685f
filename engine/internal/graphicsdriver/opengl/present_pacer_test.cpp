#include "engine/internal/graphicsdriver/opengl/present_pacer.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine::opengl {
namespace {

using namespace std::chrono_literals;
using Clock = presentPacer::Clock;

struct FakeTime {
  Clock::time_point now{};
  std::vector<Clock::time_point> sleeps;
  presentPacer pacer() {
    return presentPacer([this] { return now; }, [this](Clock::time_point t) {
      sleeps.push_back(t);
      now = t;
    });
  }
};

TEST(PresentPacerTest, VsyncPresentsAreAtLeastAPeriodApart) {
  FakeTime t;
  presentPacer p = t.pacer();
  p.afterPresent(true);  // the first present waits for nothing
  EXPECT_TRUE(t.sleeps.empty());
  t.now += 2ms;  // an unpaced swap came back at once
  p.afterPresent(true);
  ASSERT_EQ(t.sleeps.size(), 1u);
  EXPECT_EQ(t.sleeps[0], Clock::time_point{} + presentPacer::kPeriod);
  t.now += 20ms;  // a slow frame is not held back further
  p.afterPresent(true);
  EXPECT_EQ(t.sleeps.size(), 1u);
}

TEST(PresentPacerTest, VsyncOffNeverWaits) {
  FakeTime t;
  presentPacer p = t.pacer();
  for (int i = 0; i < 5; ++i) {
    p.afterPresent(false);
    t.now += 1ms;
  }
  EXPECT_TRUE(t.sleeps.empty());
  p.afterPresent(true);  // starts a new period
  EXPECT_TRUE(t.sleeps.empty());
}

}  // namespace
}  // namespace engine::opengl
