#include "engine/internal/ui/input_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

TEST(PositionBetweenExtentsTest, ScalesOnlyBetweenRealExtents) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double pos, from, to, want;
  };
  for (const Case& c : {Case{10, 100, 200, 20}, Case{10, 0, 200, 10}, Case{10, 100, -1, 10}, Case{10, nan, 200, 10},
                        Case{10, 100, inf, 10}, Case{-5, 50, 25, -2.5}}) {
    EXPECT_EQ(positionBetweenExtents(c.pos, c.from, c.to), c.want) << c.pos << " " << c.from << " " << c.to;
  }
}

class PrimaryButtonTest : public ::testing::Test {
 protected:
  InputTime next = NewInputTimeFromTick(7);
  int stamps = 0;
  std::function<InputTime()> clock = [this] {
    ++stamps;
    return ++next;
  };
  InputState s;
  InputTime& pressed() { return s.MouseButtonPressedTimes[MouseButton0]; }
  InputTime& released() { return s.MouseButtonReleasedTimes[MouseButton0]; }
};

TEST_F(PrimaryButtonTest, AgreeingStateWritesNothing) {
  reconcilePrimaryMouseButtonState(s, 7, false, clock);
  pressed() = NewInputTimeFromTick(6) + 1;
  reconcilePrimaryMouseButtonState(s, 7, true, clock);
  EXPECT_EQ(stamps, 0);
}

TEST_F(PrimaryButtonTest, AMissedPressIsRecorded) {
  reconcilePrimaryMouseButtonState(s, 7, true, clock);
  EXPECT_EQ(pressed(), NewInputTimeFromTick(7) + 1);
  EXPECT_TRUE(s.IsMouseButtonJustPressed(MouseButton0, 7));
}

TEST_F(PrimaryButtonTest, AReleaseOfThisTickStands) {
  // Press and release came in one polling pass; the window still says down.
  pressed() = NewInputTimeFromTick(7) + 1;
  released() = NewInputTimeFromTick(7) + 2;
  reconcilePrimaryMouseButtonState(s, 7, true, clock);
  EXPECT_EQ(stamps, 0);
  EXPECT_EQ(pressed(), NewInputTimeFromTick(7) + 1);
  // An older release does not stand.
  next = NewInputTimeFromTick(8);
  reconcilePrimaryMouseButtonState(s, 8, true, clock);
  EXPECT_EQ(stamps, 1);
  EXPECT_GT(pressed(), released());
}

TEST_F(PrimaryButtonTest, AMissedReleaseIsRecorded) {
  pressed() = NewInputTimeFromTick(5) + 1;
  reconcilePrimaryMouseButtonState(s, 7, false, clock);
  EXPECT_EQ(released(), NewInputTimeFromTick(7) + 1);
  EXPECT_FALSE(s.IsMouseButtonPressed(MouseButton0, 8));
}

}  // namespace
}  // namespace engine::ui
