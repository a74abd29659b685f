#include "internal/game/native_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "internal/game/log_capture_test_util.h"

namespace lq::game {
namespace {

// A window that takes or refuses cursor images, recording each call.
struct fakeWindow {
  bool accepts = true, removes = true;
  std::vector<const engine::NRGBAImage*> calls;
  nativeCursorState state() {
    return nativeCursorState(
        [this](const engine::NRGBAImage* img, int64_t, int64_t) {
          calls.push_back(img);
          return img == nullptr ? removes : accepts;
        },
        input::PlatformCursorImage);
  }
};

TEST(NativeCursorState, InstallsOnceChangesWithTheHoverAndClears) {
  fakeWindow w;
  nativeCursorState s = w.state();
  EXPECT_TRUE(s.clear()) << "nothing installed";
  EXPECT_TRUE(s.set(2, false));
  EXPECT_TRUE(s.set(2, false));
  ASSERT_EQ(w.calls.size(), 1u) << "the same image is not handed over twice";
  EXPECT_EQ(w.calls[0], input::PlatformCursorImage(2, false).Image);
  EXPECT_TRUE(s.set(2, true));
  EXPECT_EQ(w.calls.back(), input::PlatformCursorImage(1, true).Image);
  EXPECT_TRUE(s.clear());
  EXPECT_EQ(w.calls.back(), nullptr);
  EXPECT_FALSE(s.installed());
}

TEST(NativeCursorState, ARefusalIsLoggedOnceAndNeverRetried) {
  fakeWindow w;
  nativeCursorState s = w.state();
  ASSERT_TRUE(s.set(1, false));
  w.accepts = false;
  LogCapture log;
  EXPECT_FALSE(s.set(3, false));
  EXPECT_TRUE(s.unavailable());
  EXPECT_FALSE(s.installed()) << "the old image was removed";
  const size_t calls = w.calls.size();
  w.accepts = true;
  EXPECT_FALSE(s.set(4, false));
  EXPECT_EQ(w.calls.size(), calls);
  EXPECT_EQ(log.With("[CURSOR] platform color cursor unavailable; using the system crosshair").size(), 1u);
}

TEST(NativeCursorState, AStyleWithoutAnImageCountsAsARefusal) {
  fakeWindow w;
  nativeCursorState s = w.state();
  EXPECT_FALSE(s.set(0, false));
  EXPECT_TRUE(s.unavailable());
  EXPECT_TRUE(w.calls.empty());
}

TEST(NativeCursorState, AnImageTheWindowKeepsStaysInstalled) {
  fakeWindow w;
  nativeCursorState s = w.state();
  ASSERT_TRUE(s.set(5, false));
  w.removes = false;
  EXPECT_FALSE(s.clear());
  EXPECT_TRUE(s.installed());
}

}  // namespace
}  // namespace lq::game
