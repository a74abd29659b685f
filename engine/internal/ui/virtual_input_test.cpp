#include "engine/internal/ui/virtual_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/testing/alloc_counter.h"

namespace engine::ui {
namespace {

// The run loop's side of the queue: the accumulated real input, the tick's
// snapshot and the input clock. Each tick copies the real input, merges the
// queue and then lets the test run its "update".
class loop {
 public:
  virtualInputState queue;
  InputState real;
  InputState snap;
  int64_t tick = 0;

  // Starts the next tick: the snapshot of tick `tick` is taken.
  void snapshot() {
    real.copyAndReset(snap);
    queue.mergeVirtualInput(snap, tick, stamp_);
  }
  // Ends the tick's update: the counter advances and the clock restarts.
  void advance() {
    ++tick;
    clock_ = NewInputTimeFromTick(tick);
  }
  // One whole tick without an update.
  void step() {
    snapshot();
    advance();
  }

  // A real event stamped now, between two ticks.
  void realKey(Key k, bool down) {
    InputTime t = stamp_();
    if (down) {
      real.KeyPressedTimes[k] = t;
    } else if (real.KeyReleasedTimes[k] < real.KeyPressedTimes[k]) {
      real.KeyReleasedTimes[k] = t;
    }
  }

  bool pressed(Key k) const { return snap.IsKeyPressed(k, tick); }
  bool justPressed(Key k) const { return snap.IsKeyJustPressed(k, tick); }
  bool justReleased(Key k) const { return snap.IsKeyJustReleased(k, tick); }
  int64_t duration(Key k) const { return snap.KeyPressDuration(k, tick); }
  int64_t stamps() const { return clock_ - NewInputTimeFromTick(tick); }

 private:
  InputTime clock_ = 0;
  std::function<InputTime()> stamp_ = [this] { return ++clock_; };
};

void ExpectSameInput(const InputState& a, const InputState& b) {
  EXPECT_EQ(a.KeyPressedTimes, b.KeyPressedTimes);
  EXPECT_EQ(a.KeyReleasedTimes, b.KeyReleasedTimes);
  EXPECT_EQ(a.MouseButtonPressedTimes, b.MouseButtonPressedTimes);
  EXPECT_EQ(a.MouseButtonReleasedTimes, b.MouseButtonReleasedTimes);
  EXPECT_EQ(a.CursorX, b.CursorX);
  EXPECT_EQ(a.CursorY, b.CursorY);
  EXPECT_EQ(a.WheelX, b.WheelX);
  EXPECT_EQ(a.WheelY, b.WheelY);
  EXPECT_EQ(a.Runes, b.Runes);
}

TEST(VirtualInputTest, EmptyQueueLeavesTheRealInput) {
  loop l;
  l.real.CursorX = 12.5;
  l.real.WheelY = 3;
  l.real.Runes = {U'x'};
  l.realKey(KeyQ, true);
  InputState expected = l.real;
  l.snapshot();
  ExpectSameInput(l.snap, expected);
  EXPECT_EQ(l.stamps(), 1);  // only the real press took one
}

TEST(VirtualInputTest, TapReadsJustPressedInTheNextTickAndReleasedAfter) {
  loop l;
  l.step();
  l.snapshot();
  const int64_t T = l.tick;
  l.queue.EnqueueVirtualKeyPress(KeyA);  // during the update of tick T
  EXPECT_FALSE(l.pressed(KeyA));
  l.advance();

  l.snapshot();
  ASSERT_EQ(l.tick, T + 1);
  EXPECT_TRUE(l.pressed(KeyA));
  EXPECT_TRUE(l.justPressed(KeyA));
  EXPECT_EQ(l.duration(KeyA), 1);
  l.advance();

  l.snapshot();
  ASSERT_EQ(l.tick, T + 2);
  EXPECT_FALSE(l.pressed(KeyA));
  EXPECT_FALSE(l.justPressed(KeyA));
  EXPECT_TRUE(l.justReleased(KeyA));
  EXPECT_EQ(l.duration(KeyA), 0);
  l.advance();

  l.snapshot();
  EXPECT_FALSE(l.justReleased(KeyA));
}

TEST(VirtualInputTest, TwoTapsOfOneKeyGiveOnePress) {
  loop l;
  l.queue.EnqueueVirtualKeyPress(KeyB);
  l.queue.EnqueueVirtualKeyPress(KeyB);
  l.snapshot();
  EXPECT_EQ(l.snap.KeyPressedTimes[KeyB], NewInputTimeFromTick(0) + 2);
  EXPECT_TRUE(l.justPressed(KeyB));
  l.advance();
  l.snapshot();
  EXPECT_FALSE(l.pressed(KeyB));
}

TEST(VirtualInputTest, HoldGrowsItsDurationUntilTheUp) {
  loop l;
  l.queue.VirtualKeyDown(KeyShiftLeft);
  for (int64_t d = 1; d <= 4; ++d) {
    l.snapshot();
    EXPECT_TRUE(l.pressed(KeyShiftLeft)) << d;
    EXPECT_TRUE(l.pressed(KeyShift)) << d;
    EXPECT_EQ(l.justPressed(KeyShiftLeft), d == 1);
    EXPECT_EQ(l.duration(KeyShiftLeft), d);
    l.advance();
  }
  l.queue.VirtualKeyUp(KeyShiftLeft);
  l.snapshot();
  EXPECT_TRUE(l.justReleased(KeyShiftLeft));
  EXPECT_FALSE(l.pressed(KeyShiftLeft));
  EXPECT_EQ(l.duration(KeyShiftLeft), 0);
  l.advance();
  l.snapshot();
  EXPECT_FALSE(l.pressed(KeyShiftLeft));
  EXPECT_FALSE(l.justReleased(KeyShiftLeft));
}

TEST(VirtualInputTest, DownAndUpInOneMergePressAndReleaseInOneTick) {
  loop l;
  l.queue.VirtualKeyDown(KeyEnter);
  l.queue.VirtualKeyUp(KeyEnter);
  l.snapshot();
  EXPECT_TRUE(l.pressed(KeyEnter));
  EXPECT_TRUE(l.justPressed(KeyEnter));
  EXPECT_TRUE(l.justReleased(KeyEnter));
  l.advance();
  l.snapshot();
  EXPECT_FALSE(l.pressed(KeyEnter));
}

TEST(VirtualInputTest, UpWithoutDownDoesNothing) {
  loop l;
  l.step();
  l.queue.VirtualKeyUp(KeyC);
  l.queue.VirtualMouseUp(MouseButton2);
  InputState expected = l.real;
  l.snapshot();
  ExpectSameInput(l.snap, expected);
  EXPECT_EQ(l.stamps(), 0);
}

TEST(VirtualInputTest, ClickPressesForOneTickAndPinsTheCursorForThree) {
  loop l;
  l.real.CursorX = 5;
  l.real.CursorY = 6;
  l.step();
  l.queue.EnqueueVirtualClick(100, 200, MouseButton0);
  struct Want {
    double x, y;
    bool pressed, released;
  };
  // The release comes where the press was: a screen that acts on letting go
  // sees the click on its target.
  const std::vector<Want> want = {
      {100, 200, true, false}, {100, 200, false, true}, {100, 200, false, false}, {5, 6, false, false}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    l.snapshot();
    EXPECT_EQ(l.snap.CursorX, want[i].x) << i;
    EXPECT_EQ(l.snap.CursorY, want[i].y) << i;
    EXPECT_EQ(l.snap.IsMouseButtonPressed(MouseButton0, l.tick), want[i].pressed) << i;
    EXPECT_EQ(l.snap.IsMouseButtonJustPressed(MouseButton0, l.tick), want[i].pressed) << i;
    EXPECT_EQ(l.snap.IsMouseButtonJustReleased(MouseButton0, l.tick), want[i].released) << i;
    l.advance();
  }
  // The real record's cursor never moved.
  EXPECT_EQ(l.real.CursorX, 5);
}

TEST(VirtualInputTest, CursorPinLastsItsTicks) {
  for (int64_t ticks : {5, 1, 0, -3}) {
    loop l;
    l.real.CursorX = 1;
    l.real.CursorY = 2;
    l.queue.SetVirtualCursor(30, 40, ticks);
    for (int64_t i = 0; i < 8; ++i) {
      l.snapshot();
      const bool pinned = i < ticks;
      EXPECT_EQ(l.snap.CursorX, pinned ? 30 : 1) << ticks << " tick " << i;
      EXPECT_EQ(l.snap.CursorY, pinned ? 40 : 2) << ticks << " tick " << i;
      l.advance();
    }
  }
}

TEST(VirtualInputTest, ClickDuringALongPinMovesItWithoutShorteningIt) {
  loop l;
  l.queue.SetVirtualCursor(1, 1, 10);
  l.step();  // 9 left
  l.queue.EnqueueVirtualClick(50, 60, MouseButton2);
  // Until the merge the pin keeps its point.
  l.snapshot();
  EXPECT_EQ(l.snap.CursorX, 50);
  EXPECT_EQ(l.snap.CursorY, 60);
  l.advance();
  int64_t pinned = 1;
  for (int i = 0; i < 20; ++i) {
    l.snapshot();
    if (l.snap.CursorX == 50) ++pinned;
    l.advance();
  }
  EXPECT_EQ(pinned, 9);
}

TEST(VirtualInputTest, MouseHoldPinsForTwoAndStaysPressed) {
  loop l;
  l.real.CursorX = 7;
  l.queue.VirtualMouseDown(10, 20, MouseButton1);
  std::vector<double> xs;
  for (int i = 0; i < 4; ++i) {
    l.snapshot();
    xs.push_back(l.snap.CursorX);
    EXPECT_TRUE(l.snap.IsMouseButtonPressed(MouseButton1, l.tick)) << i;
    EXPECT_EQ(l.snap.MouseButtonPressDuration(MouseButton1, l.tick), i + 1);
    l.advance();
  }
  EXPECT_EQ(xs, (std::vector<double>{10, 10, 7, 7}));
  l.queue.VirtualMouseUp(MouseButton1);
  l.snapshot();
  EXPECT_TRUE(l.snap.IsMouseButtonJustReleased(MouseButton1, l.tick));
  EXPECT_FALSE(l.snap.IsMouseButtonPressed(MouseButton1, l.tick));
}

TEST(VirtualInputTest, WheelAddsToTheRealWheelForOneTick) {
  loop l;
  l.queue.EnqueueVirtualWheel(1, -2);
  l.queue.EnqueueVirtualWheel(1, -2);
  l.real.WheelX = 0.5;
  l.snapshot();
  EXPECT_EQ(l.snap.WheelX, 2.5);
  EXPECT_EQ(l.snap.WheelY, -4);
  l.advance();
  l.snapshot();
  EXPECT_EQ(l.snap.WheelX, 0);
  EXPECT_EQ(l.snap.WheelY, 0);
}

TEST(VirtualInputTest, TypedTextFollowsTheRealCharactersUnfiltered) {
  loop l;
  l.real.Runes = {U'r'};
  l.queue.EnqueueVirtualRunes("é\n\xff!");
  l.snapshot();
  EXPECT_EQ(l.snap.Runes, (std::vector<char32_t>{U'r', U'é', U'\n', U'\uFFFD', U'!'}));
  l.advance();
  l.snapshot();
  EXPECT_TRUE(l.snap.Runes.empty());
}

TEST(VirtualInputTest, KeysAndButtonsOutsideTheTablesChangeNothing) {
  loop l;
  l.step();
  l.queue.EnqueueVirtualKeyPress(static_cast<Key>(122));
  l.queue.VirtualKeyDown(static_cast<Key>(-1));
  l.queue.VirtualKeyUp(static_cast<Key>(-1));
  l.queue.EnqueueVirtualClick(3, 4, static_cast<MouseButton>(5));
  InputState expected = l.real;
  expected.CursorX = 3;  // the click still pins the cursor
  expected.CursorY = 4;
  l.snapshot();
  ExpectSameInput(l.snap, expected);
  EXPECT_EQ(l.stamps(), 4);  // each still spent its stamp
}

TEST(VirtualInputTest, RealInputStaysBesideSyntheticInput) {
  loop l;
  l.step();
  l.realKey(KeyW, true);
  l.queue.EnqueueVirtualKeyPress(KeyD);
  l.snapshot();
  EXPECT_TRUE(l.justPressed(KeyW));
  EXPECT_TRUE(l.justPressed(KeyD));
}

TEST(VirtualInputTest, PhysicalPressAndReleaseEndTheHoldsEffect) {
  loop l;
  l.queue.VirtualKeyDown(KeyX);
  l.step();
  l.realKey(KeyX, true);
  l.realKey(KeyX, false);
  l.step();
  l.snapshot();
  // The real release is newer than the hold's press.
  EXPECT_FALSE(l.pressed(KeyX));
  l.advance();
  l.queue.VirtualKeyUp(KeyX);
  l.snapshot();
  EXPECT_FALSE(l.justReleased(KeyX));
}

TEST(VirtualInputTest, MergesAllocateNothingOnceWarm) {
  loop l;
  l.snap.Runes.reserve(16);
  l.queue.VirtualKeyDown(KeyA);
  l.queue.VirtualMouseDown(1, 1, MouseButton0);
  l.queue.EnqueueVirtualKeyPress(KeyB);
  l.step();
  l.step();
  {
    base::testing::AllocationProbe probe;
    for (int i = 0; i < 10; ++i) l.step();  // holds kept every tick
    EXPECT_EQ(probe.Count(), 0u);
  }
  l.queue.VirtualKeyUp(KeyA);
  l.queue.VirtualMouseUp(MouseButton0);
  l.queue.EnqueueVirtualKeyPress(KeyB);
  l.queue.EnqueueVirtualRunes("ok");
  {
    base::testing::AllocationProbe probe;
    for (int i = 0; i < 10; ++i) l.step();  // a second round reuses the storage
    EXPECT_EQ(probe.Count(), 0u);
  }
}

TEST(VirtualInputTest, ProcessQueueIsOne) { EXPECT_EQ(&VirtualInput(), &VirtualInput()); }

}  // namespace
}  // namespace engine::ui
