#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/run.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/display_testing.h"
#include "internal/render/shapes/status_effects.h"

namespace lq::shapes {
namespace {

using testing::Pixels;
using testing::Read;
using testing::WritePNG;

// The enemies' status colours, by kind.
constexpr std::array<Color, 5> kKindColours = {{
    {50, 255, 50, 255},
    {100, 200, 255, 255},
    {180, 100, 255, 255},
    {255, 120, 30, 255},
    {255, 220, 60, 255},
}};

class StatusEffectsDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gscale::SetLayoutScale(1);
    if (StatusEffects() == nullptr) {
      ASSERT_TRUE(InitStatusEffectShader());
    }
    StatusEffects()->Reset();
  }
};

// The alpha-weighted colour of everything drawn within the square of
// half-side r round (x, y), and how much there is.
struct ink {
  double r = 0, g = 0, b = 0, weight = 0;
};
ink inkAround(const Pixels& p, int64_t x, int64_t y, int64_t half) {
  ink k;
  for (int64_t j = y - half; j <= y + half; ++j) {
    for (int64_t i = x - half; i <= x + half; ++i) {
      const engine::RGBA c = p.at(i, j);
      k.r += c.R;
      k.g += c.G;
      k.b += c.B;
      k.weight += c.A;
    }
  }
  return k;
}

// Five enemies, one status each, in one driver draw; each aura shows round
// its own enemy in its status's colour and stays within 1.8 radii.
TEST_F(StatusEffectsDisplayTest, EveryKindDrawsItsOwnColourRoundItsEnemyInOneDraw) {
  auto img = engine::NewImage(500, 100);
  StatusEffectShader& fx = *StatusEffects();
  for (int64_t k = 0; k < 5; ++k) fx.AddCircle(50 + 100 * k, 50, 14, k, kKindColours[k], k == 3 ? 3 : 0);
  // The first draw settles the target (it moves to its own texture); the
  // second, onto a cleared target, is counted.
  fx.Draw(img.get(), 0.8);
  (void)Read(*img);
  img->Clear();
  (void)Read(*img);
  const uint64_t before = engine::DrawCallStats().Draws;
  fx.Draw(img.get(), 0.8);
  const Pixels p = Read(*img);
  EXPECT_EQ(engine::DrawCallStats().Draws - before, 1u);
  WritePNG("effects_status_auras.png", *img, 3);
  for (int64_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const ink i = inkAround(p, 50 + 100 * k, 50, 30);
    ASSERT_GT(i.weight, 255 * 40);
    const Color c = kKindColours[k];
    // The channels keep the status colour's order.
    const auto order = [](double a, double b, int ca, int cb) { return ca == cb || (a > b) == (ca > cb); };
    EXPECT_TRUE(order(i.r, i.g, c.R, c.G)) << i.r << " " << i.g;
    EXPECT_TRUE(order(i.g, i.b, c.G, c.B)) << i.g << " " << i.b;
    EXPECT_TRUE(order(i.r, i.b, c.R, c.B)) << i.r << " " << i.b;
    for (int64_t y = 0; y < 100; ++y) {
      for (int64_t x = 100 * k; x < 100 * k + 100; ++x) {
        if (std::hypot(x + 0.5 - (50 + 100 * k), y + 0.5 - 50) > 1.8 * 14 + 6) {
          ASSERT_EQ(p.at(x, y).A, 0) << x << "," << y;
        }
      }
    }
  }
}

// A kind holds 48 circles a pass; the rest, and unknown kinds, are ignored;
// a reset empties every kind.
TEST_F(StatusEffectsDisplayTest, AKindHoldsFortyEightCirclesAPass) {
  StatusEffectShader& fx = *StatusEffects();
  for (int i = 0; i < 50; ++i) fx.AddCircle(10 + i, 10, 8, 3, kKindColours[3], 2);
  fx.AddCircle(10, 10, 8, 5, kKindColours[0], 0);
  fx.AddCircle(10, 10, 8, -1, kKindColours[0], 0);
  fx.AddCircle(10, 10, 8, 0, kKindColours[0], 0);
  EXPECT_EQ(fx.group(3).count, 48);
  EXPECT_EQ(fx.group(0).count, 1);
  EXPECT_EQ(fx.group(0).col, kKindColours[0]);
  fx.Reset();
  for (int64_t k = 0; k < 5; ++k) EXPECT_EQ(fx.group(k).count, 0);
  auto img = engine::NewImage(64, 64);
  (void)Read(*img);
  const uint64_t before = engine::DrawCallStats().Draws;
  fx.Draw(img.get(), 0);
  (void)Read(*img);
  EXPECT_EQ(engine::DrawCallStats().Draws - before, 0u);
}

}  // namespace
}  // namespace lq::shapes
