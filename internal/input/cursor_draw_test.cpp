#include "internal/input/cursor_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lq::input {
namespace {

struct call {
  std::string op;
  std::vector<double> geometry;
  Color c;
};

class recordingCanvas final : public cursorCanvas {
 public:
  std::vector<call> calls;
  void Line(double x1, double y1, double x2, double y2, double w, Color c) override {
    calls.push_back({"line", {x1, y1, x2, y2, w}, c});
  }
  void CircleOutline(double x, double y, double r, double w, Color c) override {
    calls.push_back({"ring", {x, y, r, w}, c});
  }
  void CircleFilled(double x, double y, double r, Color c) override { calls.push_back({"disc", {x, y, r}, c}); }
  void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c) override {
    calls.push_back({"tri", {x1, y1, x2, y2, x3, y3}, c});
  }
};

std::vector<call> mouse(int64_t style, double p) {
  recordingCanvas c;
  drawMouseCursorOn(c, 100, 100, p, style);
  return c.calls;
}

TEST(CursorDrawTest, PulsedAlphasAtHalfPulse) {
  EXPECT_EQ(mouse(1, 0.5)[0].c.A, 180) << "reticle ring";
  EXPECT_EQ(mouse(3, 0.5)[0].c.A, 210) << "crosshair";
  EXPECT_EQ(mouse(4, 0.5)[2].c.A, 227) << "needle";
  EXPECT_EQ(mouse(5, 0.5)[0].c.A, 105) << "dot ring";
  EXPECT_EQ(mouse(2, 0.5)[0].c.A, 47) << "arrow glow";
  EXPECT_TRUE(mouse(0, 0.5).empty());
  EXPECT_TRUE(mouse(6, 0.5).empty());
  EXPECT_TRUE(IsSystemCursor(0));
  EXPECT_FALSE(IsSystemCursor(1));
}

TEST(CursorDrawTest, ArrowHangsBelowAndRightOfItsTip) {
  const auto calls = mouse(2, 0);
  ASSERT_EQ(calls.size(), 1u + 8 + 16 + 1);
  for (const call& c : calls) {
    if (c.op != "tri") continue;
    for (size_t i = 0; i < 6; i += 2) {
      EXPECT_GE(c.geometry[i + 1], 100) << "below the tip";
    }
  }
  // The shaft tilts right: the tail notch (point 4) lies right of the tip.
  const call& notchEdge = calls[1 + 8 + 3];  // dark outline, point 3 to 4
  EXPECT_GT(notchEdge.geometry[2], 100);
}

TEST(CursorDrawTest, SelectableBracketsCloseInAndBrighten) {
  struct Case {
    double pulse, span;
    uint8_t alpha;
  };
  for (const Case& c : std::vector<Case>{{0, 34, 205}, {1, 30, 255}, {-3, 34, 205}, {9, 30, 255}}) {
    recordingCanvas rc;
    drawSelectableCursorState(rc, 50, 50, c.pulse, false);
    ASSERT_EQ(rc.calls.size(), 16u);
    const call& amberTop = rc.calls[8];
    EXPECT_DOUBLE_EQ(rc.calls[10].geometry[2] - amberTop.geometry[0], c.span) << c.pulse;
    EXPECT_EQ(amberTop.c.A, c.alpha) << c.pulse;
  }
  recordingCanvas full;
  drawSelectableCursorState(full, 50, 50, 0, true);
  EXPECT_EQ(full.calls.size(), 19u);
}

}  // namespace
}  // namespace lq::input
