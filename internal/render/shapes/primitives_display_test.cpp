#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/display_testing.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/render/shapes/hero_glyphs.h"
#include "internal/render/shapes/line_batch.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {
namespace {

using testing::Read;
using testing::WritePNG;

constexpr engine::RGBA kOpaqueWhite{255, 255, 255, 255};
constexpr engine::RGBA kClear{0, 0, 0, 0};

// The white texture is 3 × 3 and sampled at its middle texel: a rectangle
// reads pure white, with nothing of a neighbour on the atlas bleeding in.
TEST(PrimitivesDisplayTest, WhiteRectangleCoversExactlyItsPixels) {
  auto img = engine::NewImage(24, 24);
  DrawRect(img.get(), 10, 10, 4, 4, Color{255, 255, 255, 255});
  const auto p = Read(*img);
  for (int64_t y = 0; y < 24; ++y) {
    for (int64_t x = 0; x < 24; ++x) {
      const bool inside = x >= 10 && x < 14 && y >= 10 && y < 14;
      ASSERT_EQ(p.at(x, y), inside ? kOpaqueWhite : kClear) << x << "," << y;
    }
  }
}

// Premultiplied source-over of a straight colour onto a premultiplied pixel.
engine::RGBA over(Color top, engine::RGBA under) {
  const double a = top.A / 255.0;
  auto ch = [&](double t, double u) { return static_cast<uint8_t>(std::lround(t * a + u * (1 - a))); };
  return {ch(top.R, under.R), ch(top.G, under.G), ch(top.B, under.B), ch(255, under.A)};
}

void expectNear(engine::RGBA got, engine::RGBA want) {
  EXPECT_NEAR(got.R, want.R, 1);
  EXPECT_NEAR(got.G, want.G, 1);
  EXPECT_NEAR(got.B, want.B, 1);
  EXPECT_NEAR(got.A, want.A, 1);
}

TEST(PrimitivesDisplayTest, CrosshairInnerDiscIsTheColourDividedByThree) {
  auto img = engine::NewImage(64, 64);
  const Color c{255, 128, 2, 200};
  DrawCrosshairFilled(img.get(), 32, 32, 40, 0, c);
  const auto p = Read(*img);
  const engine::RGBA outer = over(c, {});
  expectNear(p.at(32 + 19, 32), outer);
  // The inner disc (85, 42, 0, 200) lies over the outer one.
  expectNear(p.at(32, 32), over(Color{85, 42, 0, 200}, outer));
}

TEST(PrimitivesDisplayTest, LayoutScaleMultipliesPositionsAndSizes) {
  gscale::SetLayoutScale(2);
  auto img = engine::NewImage(32, 32);
  DrawRect(img.get(), 2, 3, 4, 5, Color{255, 0, 0, 255});
  gscale::SetLayoutScale(1);
  const auto p = Read(*img);
  EXPECT_EQ(p.at(4, 6).A, 255);
  EXPECT_EQ(p.at(11, 15).A, 255);
  EXPECT_EQ(p.at(12, 15).A, 0);
  EXPECT_EQ(p.at(11, 16).A, 0);
}

TEST(PrimitivesDisplayTest, LineAndPolygonEdgeCasesDrawNothing) {
  auto img = engine::NewImage(32, 32);
  const Color c{255, 255, 255, 255};
  DrawLine(img.get(), 5, 5, 5, 5, 4, c);
  DrawFilledPolygon(img.get(), 16, 16, 10, 2, 0, c);
  DrawFilledPolygon(img.get(), 16, 16, 10, 65, 0, c);
  DrawPolygonOutline(img.get(), 16, 16, 10, 2, 0, 2, c);
  DrawShape(img.get(), 34, 16, 16, 10, 0, c, true, 2);
  DrawShape(img.get(), -1, 16, 16, 10, 0, c, true, 2);
  const auto p = Read(*img);
  for (uint8_t b : p.px) ASSERT_EQ(b, 0);
}

TEST(PrimitivesDisplayTest, BatchesRefuseWhenFull) {
  LineBatch lines(40);
  EXPECT_TRUE(lines.Add(0, 0, 0, 0, 2, Color{}));  // zero length: nothing added, but accepted
  EXPECT_EQ(lines.Count(), 0);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(lines.Add(0, i, 10, i, 1, Color{255, 255, 255, 255}));
  EXPECT_TRUE(lines.AddCircleOutline(20, 20, 5, 1, Color{255, 255, 255, 255}));
  EXPECT_EQ(lines.Count(), 40);
  EXPECT_FALSE(lines.Add(0, 0, 1, 1, 1, Color{}));
  lines.Reset();
  EXPECT_TRUE(lines.AddCircleOutline(20, 20, 5, 1, Color{}));
  EXPECT_FALSE(lines.AddCircleOutline(20, 20, 5, 1, Color{}));  // 8 lines left, a ring needs 32

  CircleBatch circles(2);
  EXPECT_TRUE(circles.Add(1, 1, 1, Color{}));
  EXPECT_TRUE(circles.Add(1, 1, 1, Color{}));
  EXPECT_FALSE(circles.Add(1, 1, 1, Color{}));
}

// A sheet of every kind, filled and outlined, with and without glow, and the
// batched lines and discs: to be looked at.
TEST(PrimitivesDisplayTest, SheetOfEveryKind) {
  constexpr int kCell = 64;
  auto img = engine::NewImage(kCell * 34, kCell * 5);
  img->Fill(engine::Color{0, 0, 6000, 65535});
  const Color c{80, 220, 255, 255}, glow{255, 60, 200, 255};
  for (int k = 0; k < 34; ++k) {
    const double x = kCell * k + kCell / 2.0;
    DrawShape(img.get(), k, x, kCell * 0.5, 20, 0, c, true, 2);
    DrawShape(img.get(), k, x, kCell * 1.5, 20, 0, c, false, 2);
    DrawGlowShape(img.get(), k, x, kCell * 2.5, 20, 0, c, true, glow);
    DrawGlowShape(img.get(), k, x, kCell * 3.5, 20, 0, c, false, glow);
    DrawShape(img.get(), k, x, kCell * 4.5, 20, std::numbers::pi / 6, c, false, 1.5);
  }
  WritePNG("shapes_every_kind.png", *img);
  LineBatch lines(100);
  CircleBatch circles(10);
  auto b = engine::NewImage(160, 80);
  lines.AddGradient(10, 10, 150, 70, 6, Color{255, 0, 0, 255}, Color{0, 0, 255, 255});
  lines.AddCircleOutline(40, 40, 25, 2, Color{0, 255, 0, 255});
  lines.AddHorizontal(10, 150, 75, 3, Color{255, 255, 0, 255});
  circles.Add(120, 30, 12, Color{255, 255, 255, 200});
  lines.Draw(b.get());
  circles.Draw(b.get());
  DrawGradientLine(b.get(), 10, 70, 150, 10, 3, Color{255, 255, 255, 255}, Color{255, 255, 255, 0});
  WritePNG("shapes_batches.png", *b, 4);
}

}  // namespace
}  // namespace lq::shapes
