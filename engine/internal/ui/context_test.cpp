#include "engine/internal/ui/context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace engine::ui {
namespace {

TEST(ScreenFitTest, LetterboxesUniformly) {
  struct Case {
    double sw, sh, ow, oh;
    double scale, ox, oy;
  };
  for (const Case& c : {
           Case{1600, 1200, 320, 200, 5, 0, 100},      // outside 800x600 at device scale 2
           Case{800, 600, 320, 200, 2.5, 0, 50},       // the 2.5 letterbox: bars of 50 rows
           Case{1000, 400, 320, 200, 2, 180, 0},       // pillar bars
           Case{100, 100, 0.5, 0.5, 200, 0, 0},        // a fractional layout keeps its exact values
       }) {
    screenFit f = screenScaleAndOffsets(c.sw, c.sh, c.ow, c.oh);
    EXPECT_DOUBLE_EQ(f.scale, c.scale);
    EXPECT_DOUBLE_EQ(f.offsetX, c.ox);
    EXPECT_DOUBLE_EQ(f.offsetY, c.oy);
  }
}

TEST(ScreenFitTest, BeforeTheFirstLayoutEverythingIsUnknown) {
  screenFit f = screenScaleAndOffsets(0, 0, 0, 0);
  EXPECT_TRUE(std::isnan(f.scale));
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

class NoGame final : public Game {
 public:
  void DrawFinalScreen(double, double, double) override {}
  base::Status DrawOffscreen() override { return {}; }
  std::pair<double, double> Layout(double w, double h) override { return {w, h}; }
  Image* NewOffscreenImage(int64_t, int64_t) override { return nullptr; }
  Image* NewScreenImage(int64_t, int64_t) override { return nullptr; }
  bool OffscreenCapacityChanged() override { return false; }
  base::Status Update() override { return {}; }
  void UpdateInputState(const InputStateReader&) override {}
};

TEST(InFrameQueueTest, TheEndOfTheRunLetsWaitersGo) {
  NoGame game;
  context c(game, [] { return int64_t{1}; });
  bool ran = false;
  std::function<void()> f = [&] { ran = true; };
  std::atomic<int> result{-1};
  std::thread waiter([&] { result = c.runInFrame(f) ? 1 : 0; });
  // The waiter may or may not have posted yet; either way it returns.
  c.closeFrames();
  waiter.join();
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(c.runInFrame(f));
}

}  // namespace
}  // namespace engine::ui
