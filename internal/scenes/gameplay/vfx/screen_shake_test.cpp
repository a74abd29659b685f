#include "internal/scenes/gameplay/vfx/screen_shake.h"

#include <cmath>

#include <gtest/gtest.h>

namespace lq::vfx {
namespace {

TEST(ScreenShake, AWeakerShakeNeverInterruptsAStrongerOne) {
  ScreenShake shake;
  shake.Trigger(8, 1);
  shake.Timer = 0.6;
  const ScreenShake before = shake;
  shake.Trigger(5, 1);
  EXPECT_EQ(shake.Magnitude, before.Magnitude);
  EXPECT_EQ(shake.Duration, before.Duration);
  EXPECT_EQ(shake.Timer, before.Timer);
  shake.Trigger(8, 2);
  EXPECT_EQ(shake.Duration, 2);
  EXPECT_EQ(shake.Timer, 2);
  shake.Trigger(9, 0.5);
  EXPECT_EQ(shake.Magnitude, 9);
  EXPECT_EQ(shake.Timer, 0.5);
}

TEST(ScreenShake, EndsWithoutDrawing) {
  ScreenShake shake;
  shake.Trigger(4, 1);
  shake.Timer = 0.01;
  shake.OffsetX = shake.OffsetY = 3;
  data::SimRNG rng(1), mirror(1);
  shake.Update(1.0 / 60, rng);
  EXPECT_FALSE(shake.Active());
  EXPECT_EQ(shake.OffsetX, 0);
  EXPECT_EQ(shake.OffsetY, 0);
  EXPECT_EQ(rng.Int63(), mirror.Int63());  // nothing drawn
}

TEST(ScreenShake, EachActiveTickDrawsTwoOffsetsWithinTheIntensity) {
  ScreenShake shake;
  shake.Trigger(10, 2);
  data::SimRNG rng(9), mirror(9);
  shake.Update(1, rng);  // halfway: intensity 5
  const double u1 = mirror.Float64(), u2 = mirror.Float64();
  EXPECT_EQ(shake.OffsetX, (2 * u1 - 1) * 5);
  EXPECT_EQ(shake.OffsetY, (2 * u2 - 1) * 5);
  EXPECT_LE(std::abs(shake.OffsetX), 5);
  // Hitstop: the intensity holds and fresh offsets are drawn.
  shake.Update(0, rng);
  EXPECT_EQ(shake.Timer, 1);
  EXPECT_EQ(rng.Int63(), (mirror.Float64(), mirror.Float64(), mirror.Int63()));
}

}  // namespace
}  // namespace lq::vfx
