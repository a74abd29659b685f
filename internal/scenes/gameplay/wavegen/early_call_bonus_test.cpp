#include "internal/scenes/gameplay/wavegen/early_call_bonus.h"

#include <gtest/gtest.h>

#include <limits>

namespace lq::wavegen {
namespace {

TEST(EarlyCallBonus, RunningWave) {
  EXPECT_EQ(MaxBonus(10), 200);
  EXPECT_EQ(ActiveBonus(10, 2), 200);
  EXPECT_EQ(ActiveBonus(10, 3), 200);
  EXPECT_EQ(ActiveBonus(10, 18), 100);
  EXPECT_EQ(ActiveBonus(10, 33), 0);
  EXPECT_EQ(ActiveBonus(10, 1000), 0);
}

TEST(EarlyCallBonus, BetweenWaves) {
  EXPECT_EQ(CooldownBonus(10, 5, 20), 12);
  EXPECT_EQ(CooldownBonus(1, 10, 10), 16);
  EXPECT_EQ(CooldownBonus(10, 0, 20), 0);
  EXPECT_EQ(CooldownBonus(10, 5, 0), 0);
  EXPECT_EQ(CooldownBonus(10, -1, 20), 0);
}

TEST(EarlyCallBonus, OddTimersStayWithinTheBonus) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ActiveBonus(10, nan), 0);
  EXPECT_EQ(CooldownBonus(10, nan, 20), 0);
  EXPECT_EQ(CooldownBonus(10, 1e300, 1), 50);
}

}  // namespace
}  // namespace lq::wavegen
