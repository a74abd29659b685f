#include "internal/input/gamepad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lq::input {
namespace {

TEST(GamepadTest, DeadZoneRescalesTheStickLength) {
  struct Case {
    double length, want;
  };
  for (const Case& c : std::vector<Case>{{0.1, 0}, {0.149, 0}, {0.15, 0}, {0.575, 0.5}, {1, 1}}) {
    const double x = c.length * 0.6, y = c.length * 0.8;
    const auto [dx, dy] = ApplyRadialDeadZone(x, y);
    EXPECT_NEAR(std::hypot(dx, dy), c.want, 1e-12) << c.length;
  }
}

TEST(GamepadTest, HeldStickStepsAtOnceAfterAPauseThenSteadily) {
  StickNav nav(0.4, 0.125);
  std::vector<int> steps;
  for (int tick = 1; tick <= 60; ++tick) {
    if (nav.Update(0.8, 1.0 / 60).Stepped) steps.push_back(tick);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 26, 34, 42, 50, 58}));
  EXPECT_FALSE(nav.Update(0.3, 1.0 / 60).Stepped);
  const StickStep back = nav.Update(-0.8, 1.0 / 60);
  EXPECT_TRUE(back.Stepped);
  EXPECT_EQ(back.Direction, -1);
}

TEST(GamepadTest, ScreenSizeAndSpeedPresets) {
  Gamepad g(1920, 1080);
  EXPECT_EQ(g.CursorX, 960);
  EXPECT_EQ(g.CursorY, 540);
  EXPECT_TRUE(g.MouseCursorActive);
  g.SetScreenSize(800, 0);
  EXPECT_EQ(g.ScreenW, 1920);
  g.SetScreenSize(800, 400);
  EXPECT_EQ(g.CursorX, 800);
  EXPECT_EQ(g.CursorY, 400);
  for (auto [preset, speed] : std::vector<std::pair<int64_t, double>>{{7, 1000}, {-2, 300}, {1, 450}}) {
    g.SetCursorSpeedPreset(preset);
    EXPECT_EQ(g.CursorSpeed, speed) << preset;
  }
  g.Family = FamilyNintendo;
  EXPECT_EQ(g.ConfirmLabel(), "B");
  EXPECT_EQ(g.CancelLabel(), "A");
}

}  // namespace
}  // namespace lq::input
