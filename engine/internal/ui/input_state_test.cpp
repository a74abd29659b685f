#include "engine/internal/ui/input_state.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace engine::ui {
namespace {

InputTime stamp(int64_t tick, int64_t sub) { return NewInputTimeFromTick(tick) + sub; }

TEST(InputTimeTest, TickAndSubtick) {
  InputTime t = NewInputTimeFromTick(3) + 1;
  EXPECT_EQ(t, 3 * (int64_t{1} << 20) + 1);
  EXPECT_EQ(Tick(t), 3);
  EXPECT_EQ(Subtick(t), 1);
}

TEST(InputStateTest, PressAndReleaseBetweenTwoTicks) {
  InputState s;
  s.KeyPressedTimes[KeyA] = stamp(5, 1);
  s.KeyReleasedTimes[KeyA] = stamp(5, 2);
  EXPECT_TRUE(s.IsKeyPressed(KeyA, 5));
  EXPECT_TRUE(s.IsKeyJustPressed(KeyA, 5));
  EXPECT_TRUE(s.IsKeyJustReleased(KeyA, 5));
  EXPECT_EQ(s.KeyPressDuration(KeyA, 5), 0);
  EXPECT_FALSE(s.IsKeyPressed(KeyA, 6));
  EXPECT_FALSE(s.IsKeyJustPressed(KeyA, 6));
  EXPECT_FALSE(s.IsKeyJustReleased(KeyA, 6));
  EXPECT_EQ(s.KeyPressDuration(KeyA, 6), 0);
}

TEST(InputStateTest, HeldKeyCountsTicks) {
  InputState s;
  s.KeyPressedTimes[KeySpace] = stamp(10, 3);
  struct Case {
    int64_t tick;
    bool just;
    int64_t duration;
  };
  for (const Case& c : {Case{10, true, 1}, Case{11, false, 2}, Case{40, false, 31}}) {
    EXPECT_TRUE(s.IsKeyPressed(KeySpace, c.tick));
    EXPECT_EQ(s.IsKeyJustPressed(KeySpace, c.tick), c.just) << c.tick;
    EXPECT_EQ(s.KeyPressDuration(KeySpace, c.tick), c.duration) << c.tick;
  }
}

TEST(InputStateTest, UntouchedAndOutOfRangeReadNothing) {
  InputState s;
  for (int key : {0, 50, 121, 122, -1}) {
    EXPECT_FALSE(s.IsKeyPressed(static_cast<Key>(key), 0));
    EXPECT_FALSE(s.IsKeyJustPressed(static_cast<Key>(key), 0));
    EXPECT_FALSE(s.IsKeyJustReleased(static_cast<Key>(key), 0));
    EXPECT_EQ(s.KeyPressDuration(static_cast<Key>(key), 0), 0);
  }
  s.MouseButtonPressedTimes[MouseButton4] = stamp(1, 1);
  EXPECT_TRUE(s.IsMouseButtonPressed(MouseButton4, 1));
  for (int b : {5, -1}) {
    EXPECT_FALSE(s.IsMouseButtonPressed(static_cast<MouseButton>(b), 1));
    EXPECT_FALSE(s.IsMouseButtonJustPressed(static_cast<MouseButton>(b), 1));
    EXPECT_FALSE(s.IsMouseButtonJustReleased(static_cast<MouseButton>(b), 1));
    EXPECT_EQ(s.MouseButtonPressDuration(static_cast<MouseButton>(b), 1), 0);
  }
}

TEST(InputStateTest, CombinedModifiersReadEitherSide) {
  InputState s;
  s.KeyPressedTimes[KeyShiftRight] = stamp(2, 1);
  EXPECT_TRUE(s.IsKeyPressed(KeyShift, 2));
  EXPECT_FALSE(s.IsKeyJustPressed(KeyShift, 2));  // its own slot was never written
  s.KeyPressedTimes[KeyControlLeft] = stamp(2, 2);
  EXPECT_TRUE(s.IsKeyPressed(KeyControl, 3));
  EXPECT_FALSE(s.IsKeyPressed(KeyAlt, 3));
  EXPECT_FALSE(s.IsKeyPressed(KeyMeta, 3));
  s.KeyPressedTimes[KeyShift] = stamp(4, 1);  // as the virtual input writes it
  EXPECT_TRUE(s.IsKeyJustPressed(KeyShift, 4));
}

TEST(InputStateTest, SnapshotTakesEventsOnce) {
  InputState acc;
  acc.KeyPressedTimes[KeyB] = stamp(1, 1);
  acc.MouseButtonReleasedTimes[MouseButton2] = stamp(1, 2);
  acc.CursorX = 12.5;
  acc.CursorY = -3;
  acc.WheelX = 1;
  acc.WheelY = -2;
  acc.Runes = {U'a', U'é'};
  acc.Touches = {Touch{7, 1, 2}};
  acc.WindowBeingClosed = true;
  acc.DroppedFiles = std::make_shared<DroppedFileList>(DroppedFileList{{"/tmp/x.png"}});

  InputState snap;
  acc.copyAndReset(snap);
  EXPECT_EQ(snap.KeyPressedTimes[KeyB], stamp(1, 1));
  EXPECT_EQ(snap.MouseButtonReleasedTimes[MouseButton2], stamp(1, 2));
  EXPECT_EQ(snap.CursorX, 12.5);
  EXPECT_EQ(snap.WheelY, -2);
  EXPECT_EQ(snap.Runes, (std::vector<char32_t>{U'a', U'é'}));
  ASSERT_EQ(snap.Touches.size(), 1u);
  EXPECT_TRUE(snap.WindowBeingClosed);
  ASSERT_NE(snap.DroppedFiles, nullptr);
  EXPECT_EQ(snap.DroppedFiles->Paths[0], "/tmp/x.png");

  // State stays in the accumulating record, events are gone.
  EXPECT_EQ(acc.KeyPressedTimes[KeyB], stamp(1, 1));
  EXPECT_EQ(acc.CursorY, -3);
  EXPECT_EQ(acc.Touches.size(), 1u);
  EXPECT_EQ(acc.WheelX, 0);
  EXPECT_EQ(acc.WheelY, 0);
  EXPECT_TRUE(acc.Runes.empty());
  EXPECT_FALSE(acc.WindowBeingClosed);
  EXPECT_EQ(acc.DroppedFiles, nullptr);

  InputState second;
  acc.copyAndReset(second);
  EXPECT_EQ(second.KeyPressedTimes, snap.KeyPressedTimes);
  EXPECT_EQ(second.CursorX, snap.CursorX);
  EXPECT_TRUE(second.Runes.empty());
  EXPECT_EQ(second.WheelX, 0);
  EXPECT_FALSE(second.WindowBeingClosed);
  EXPECT_EQ(second.DroppedFiles, nullptr);
}

TEST(InputStateTest, SteadySnapshotsAllocateNothing) {
  InputState acc;
  InputState snap;
  acc.Runes.reserve(16);
  snap.Runes.reserve(16);
  snap.Touches.reserve(4);
  acc.Touches = {Touch{1, 2, 3}};
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 100; ++i) {
    acc.Runes.push_back(U'x');
    acc.copyAndReset(snap);
  }
  EXPECT_EQ(probe.Count(), 0u);
}

}  // namespace
}  // namespace engine::ui
