#include "internal/game/cursor_locator.h"

#include <gtest/gtest.h>

namespace lq::game {
namespace {

TEST(CursorLocatorTest, AReversalShowsTheLocatorForTwentyOneFrames) {
  cursorLocator l;
  l.update(100, 100);
  l.update(110, 100);  // right
  EXPECT_NEAR(l.update(100, 100), 0.212, 1e-12);  // and back left
  int shown = 1;
  while (l.update(100, 100) > 0.05) ++shown;
  EXPECT_EQ(shown, 21);
}

TEST(CursorLocatorTest, SteadyMovementNeverShowsIt) {
  cursorLocator l;
  for (int i = 0; i < 50; ++i) {
    l.update(i * 5.0, i * 3.0);
    EXPECT_FALSE(l.visible());
  }
}

TEST(CursorLocatorTest, FullStrengthFadesAfterOneHundredEighteenFrames) {
  cursorLocator l;
  for (int i = 0; i < 10; ++i) l.update(i % 2 ? 50 : 0, 0);  // hard shaking saturates; ends at x = 50
  ASSERT_EQ(l.scale(), 1.0);
  int lastVisible = 0, zeroAt = 0;
  for (int frame = 1; frame <= 130 && zeroAt == 0; ++frame) {
    l.update(50, 0);  // the pointer rests
    if (l.visible()) lastVisible = frame;
    if (l.scale() == 0) zeroAt = frame;
  }
  EXPECT_EQ(lastVisible, 118);
  EXPECT_EQ(zeroAt, 124);
}

}  // namespace
}  // namespace lq::game
