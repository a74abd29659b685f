#include "internal/ui/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "internal/ui/surface_paint.h"

namespace lq::ui {
namespace {

struct call {
  std::string op;
  std::vector<double> geometry;
  std::vector<Color> colors;
};

class recordingPainter final : public surfacePainter {
 public:
  std::vector<call> calls;
  void GradientRect(double x, double y, double w, double h, Color tl, Color tr, Color bl, Color br) override {
    calls.push_back({"gradient", {x, y, w, h}, {tl, tr, bl, br}});
  }
  void RectOutline(double x, double y, double w, double h, double width, Color c) override {
    calls.push_back({"outline", {x, y, w, h, width}, {c}});
  }
  void Line(double x1, double y1, double x2, double y2, double width, Color c) override {
    calls.push_back({"line", {x1, y1, x2, y2, width}, {c}});
  }
  void Rect(double x, double y, double w, double h, Color c) override { calls.push_back({"rect", {x, y, w, h}, {c}}); }
};

std::vector<call> paint(double x, double y, double w, double h, const SurfaceStyle& s, bool reduced = false) {
  recordingPainter p;
  paintSurface(p, x, y, w, h, resolveSurface(x, y, w, h, s, reduced), s);
  return p.calls;
}

void expectGeometry(const call& c, std::vector<double> want) {
  ASSERT_EQ(c.geometry.size(), want.size()) << c.op;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(c.geometry[i], want[i], 1e-9) << c.op << " [" << i << "]";
}

SurfaceStyle raised(SurfaceState state, SurfaceEdge edge = SurfaceEdgeNone) {
  SurfaceStyle s;
  s.Kind = SurfaceRaised;
  s.State = state;
  s.Edge = edge;
  s.Depth = 4;
  return s;
}

TEST(SurfaceTest, DepthFallsBackByKindAndStaysWithinThreeToFive) {
  struct Case {
    uint8_t kind;
    double requested, depth;
  };
  for (const Case c : {Case{SurfaceRecessed, 0, 3}, {SurfaceFloating, 0, 5}, {SurfaceRaised, std::nan(""), 4},
                       {SurfaceRaised, INFINITY, 4}, {7, -1, 4}, {SurfaceRaised, 2, 3}, {SurfaceFloating, 9, 5},
                       {SurfaceRaised, 3.5, 3.5}}) {
    EXPECT_DOUBLE_EQ(resolveSurfaceDepth(c.kind, c.requested), c.depth) << int(c.kind) << " " << c.requested;
  }
}

TEST(SurfaceTest, FaceFollowsHoverSelectionAndPress) {
  struct Case {
    SurfaceState state;
    bool isStatic, reduced;
    double x, y;
  };
  for (const Case c : {Case{SurfaceNormal, false, false, 0, 0}, {SurfaceHover, false, false, -0.5, -1.5},
                       {SurfaceSelected, false, false, -0.25, -0.75}, {SurfacePressed, false, false, 2, 2},
                       {SurfacePressed, true, false, 0, 0}, {SurfaceHover, false, true, 0, 0},
                       {SurfacePressed, false, true, 2, 2}}) {
    auto s = raised(c.state);
    s.Static = c.isStatic;
    const auto r = resolveSurface(0, 0, 100, 40, s, c.reduced);
    EXPECT_DOUBLE_EQ(r.X, c.x) << int(c.state);
    EXPECT_DOUBLE_EQ(r.Y, c.y) << int(c.state);
    EXPECT_DOUBLE_EQ(r.W, 100);
  }
  const auto well = resolveSurface(10, 10, 10, 6, SurfaceStyle{.Depth = 5}, false);
  EXPECT_NEAR(well.X, 11.44, 1e-12);
  EXPECT_NEAR(well.W, 7.12, 1e-12);
  EXPECT_NEAR(well.H, 3.12, 1e-12);
}

TEST(SurfaceTest, DefaultRaisedFaceColoursByState) {
  struct Case {
    SurfaceState state;
    std::array<Color, 4> corners;
  };
  const uint8_t a = 242;
  for (const Case c : {
           Case{SurfaceNormal, {{{43, 50, 62, a}, {28, 36, 49, a}, {20, 28, 41, a}, {12, 19, 31, a}}}},
           {SurfaceHover, {{{65, 72, 84, a}, {52, 59, 73, a}, {44, 52, 66, a}, {34, 41, 53, a}}}},
           {SurfaceSelected, {{{46, 56, 70, a}, {31, 43, 58, a}, {23, 35, 50, a}, {15, 25, 39, a}}}},
           {SurfacePressed, {{{42, 48, 60, a}, {28, 34, 46, a}, {19, 26, 39, a}, {11, 17, 29, a}}}},
           {SurfaceDisabled, {{{59, 62, 68, a}, {45, 49, 56, a}, {38, 41, 48, a}, {28, 31, 37, a}}}},
           {SurfaceSealed, {{{53, 55, 63, a}, {39, 42, 50, a}, {31, 34, 42, a}, {22, 24, 32, a}}}},
       }) {
    EXPECT_EQ(surfaceFaceGradient(surfaceDefaultFill, surfaceDefaultAccent, c.state, false, false), c.corners)
        << int(c.state);
  }
  EXPECT_EQ(surfaceFaceGradient(surfaceDefaultFill, surfaceDefaultAccent, SurfaceNormal, true, false),
            (std::array<Color, 4>{{{12, 18, 30, a}, {13, 20, 32, a}, {13, 20, 33, a}, {22, 30, 44, a}}}));
}

TEST(SurfaceTest, HoveredRaisedSurfaceWithTopEdgePaintsItsShapes) {
  const auto calls = paint(0, 0, 100, 40, raised(SurfaceHover, SurfaceEdgeTop));
  ASSERT_EQ(calls.size(), 11u);  // shadow, 2 walls, face, outline, 4 rails, bloom, accent bar
  expectGeometry(calls[0], {4, 4, 100, 40});
  EXPECT_EQ(calls[0].colors[0].A, 157);
  expectGeometry(calls[1], {99.5, 0.425, 5.5, 40});
  expectGeometry(calls[3], {-0.5, -1.5, 100, 40});
  EXPECT_EQ(calls[4].op, "outline");
  EXPECT_EQ(calls[4].colors[0].A, 199);
  EXPECT_EQ(calls[5].colors[0].A, 157);  // top rail
  EXPECT_EQ(calls[6].colors[0].A, 104);  // left rail
  expectGeometry(calls[9], {1.5, -1.5, 96, 4});
  EXPECT_EQ(calls[9].colors[0].A, 58);
  EXPECT_EQ(calls[9].colors[2].A, 0);
  EXPECT_EQ(calls[10].op, "rect");
  expectGeometry(calls[10], {3.5, -1.5, 92, 1.75});
  EXPECT_EQ(calls[10].colors[0].A, 210);
}

TEST(SurfaceTest, NormalAndPressedWallsAndFloatingBands) {
  const auto normal = paint(0, 0, 100, 40, raised(SurfaceNormal));
  expectGeometry(normal[1], {100, 1.4, 4, 40});
  EXPECT_EQ(normal[1].colors, (std::vector<Color>{{17, 21, 28, 242}, {7, 11, 19, 242}, {6, 10, 17, 242},
                                                  {5, 8, 14, 242}}));
  expectGeometry(normal[2], {1.4, 40, 100, 4});
  const auto pressed = paint(0, 0, 100, 40, raised(SurfacePressed));
  expectGeometry(pressed[0], {4, 4, 100, 40});
  expectGeometry(pressed[1], {102, 2.7, 2, 40});
  expectGeometry(pressed[2], {2.7, 42, 100, 2});
  SurfaceStyle floating = raised(SurfaceNormal);
  floating.Kind = SurfaceFloating;
  floating.Depth = 5;
  const auto bands = paint(0, 0, 100, 40, floating);
  expectGeometry(bands[0], {3.75, 43.75, 100, 4});
  expectGeometry(bands[1], {103.75, 3.75, 4, 40});
  EXPECT_EQ(bands[0].colors[0].A, 185);
}

TEST(SurfaceTest, FocusFrameTicksAndSealMark) {
  recordingPainter p;
  paintFocusFrame(p, 0, 0, 100, 40, surfaceDefaultAccent, std::nan(""), false);
  ASSERT_EQ(p.calls.size(), 10u);
  expectGeometry(p.calls[1], {-3, -3, 106, 46, 1});
  EXPECT_EQ(p.calls[1].colors[0].A, 73);
  expectGeometry(p.calls[2], {-3, -3, 6, -3, 1.75});  // ticks 9 long
  EXPECT_EQ(p.calls[2].colors[0].A, 220);
  SurfaceStyle sealed = raised(SurfaceSealed);
  const auto calls = paint(0, 0, 16, 8, sealed);
  const auto& line = calls[calls.size() - 2];
  expectGeometry(line, {3.52, 4, 12.48, 4, 1});
  EXPECT_EQ(line.colors[0], (Color{99, 108, 127, surfaceScaleAlpha(88, 255)}));
  expectGeometry(calls.back(), {6.5, 2.5, 3, 3});
}

}  // namespace
}  // namespace lq::ui
