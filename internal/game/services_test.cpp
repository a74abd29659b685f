#include "internal/game/services.h"

#include <gtest/gtest.h>

namespace lq::game {
namespace {

TEST(WaveformTargetTest, FollowsFramesAboveThirty) {
  struct Case {
    double fps;
    int64_t hz;
  };
  for (const Case c : {Case{59.6, 60}, Case{30, 0}, Case{30.2, 30}, Case{144.5, 145}, Case{0, 0}, Case{12.5, 0}}) {
    EXPECT_EQ(WaveformTargetHz(c.fps), c.hz) << c.fps;
  }
}

}  // namespace
}  // namespace lq::game
