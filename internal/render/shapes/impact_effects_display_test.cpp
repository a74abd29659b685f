#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/run.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/display_testing.h"
#include "internal/render/shapes/impact_effects.h"

namespace lq::shapes {
namespace {

using testing::Pixels;
using testing::Read;
using testing::WritePNG;

class ImpactEffectsDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gscale::SetLayoutScale(1);
    if (Shockwave() == nullptr) {
      ASSERT_TRUE(InitShockwaveShader());
    }
    if (ToxicPool() == nullptr) {
      ASSERT_TRUE(InitToxicPoolShader());
    }
  }
};

struct rayProfile {
  double peakRadius = 0;  // where the alpha is greatest along the ray
  int peakAlpha = 0;
  double reach = 0;  // the farthest inked pixel
};

// Along the ray from (cx, cy) to the right.
rayProfile alongRay(const Pixels& p, int64_t cx, int64_t cy) {
  rayProfile r;
  for (int64_t x = cx; x < p.w; ++x) {
    const int a = p.at(x, cy).A;
    if (a > r.peakAlpha) {
      r.peakAlpha = a;
      r.peakRadius = static_cast<double>(x - cx);
    }
    if (a > 0) r.reach = static_cast<double>(x - cx);
  }
  return r;
}

int64_t inked(const Pixels& p) {
  int64_t n = 0;
  for (int64_t y = 0; y < p.h; ++y) {
    for (int64_t x = 0; x < p.w; ++x) n += p.at(x, y).A > 0;
  }
  return n;
}

// A shockwave races out and fades: its ring grows with the progress, never
// much beyond the radius, and its brightest alpha falls.
TEST_F(ImpactEffectsDisplayTest, AShockwaveRingGrowsAndFades) {
  const Color orange{255, 120, 40, 255};
  rayProfile last{.peakRadius = -1, .peakAlpha = 256};
  for (double p : {0.1, 0.4, 0.7}) {
    SCOPED_TRACE(p);
    auto img = engine::NewImage(200, 200);
    Shockwave()->DrawShockwave(img.get(), 100, 100, p, 60, orange, 1.0);
    const Pixels px = Read(*img);
    const rayProfile r = alongRay(px, 100, 100);
    EXPECT_GT(r.peakRadius, last.peakRadius);
    EXPECT_LT(r.peakAlpha, last.peakAlpha);
    EXPECT_LE(r.reach, 60 * 1.1);
    last = r;
  }
  // Late in its life the ring wears the blast's colour.
  auto img = engine::NewImage(200, 200);
  Shockwave()->DrawShockwave(img.get(), 100, 100, 0.7, 60, orange, 1.0);
  const Pixels px = Read(*img);
  const engine::RGBA ring = px.at(100 + static_cast<int64_t>(alongRay(px, 100, 100).peakRadius), 100);
  EXPECT_GT(ring.R, ring.G);
  EXPECT_GT(ring.G, ring.B);
}

// A toxic pool spills out over its first quarter, stays inside its radius,
// carries the hit's colour and is dry by its end.
TEST_F(ImpactEffectsDisplayTest, AToxicPoolSpillsInsideItsRadiusAndDries) {
  const Color green{50, 255, 50, 255};
  auto early = engine::NewImage(120, 120), full = engine::NewImage(120, 120), late = engine::NewImage(120, 120);
  ToxicPool()->DrawToxicPool(early.get(), 60, 60, 0.05, 30, green, 2.0);
  ToxicPool()->DrawToxicPool(full.get(), 60, 60, 0.5, 30, green, 2.0);
  ToxicPool()->DrawToxicPool(late.get(), 60, 60, 0.98, 30, green, 2.0);
  const Pixels e = Read(*early), f = Read(*full), l = Read(*late);
  EXPECT_LT(inked(e), inked(f));
  int peakLate = 0;
  for (int64_t y = 0; y < 120; ++y) {
    for (int64_t x = 0; x < 120; ++x) {
      const double d = std::hypot(x + 0.5 - 60, y + 0.5 - 60);
      if (d > 30 + 4) {
        EXPECT_EQ(f.at(x, y).A, 0) << x << "," << y;
      }
      peakLate = std::max<int>(peakLate, l.at(x, y).A);
    }
  }
  const engine::RGBA centre = f.at(60, 60);
  EXPECT_GT(centre.A, 60);
  EXPECT_GT(centre.G, centre.R);
  EXPECT_GT(centre.G, centre.B);
  EXPECT_LT(peakLate, 8);
}

TEST_F(ImpactEffectsDisplayTest, ImpactsOutsideTheirLifeOrWithoutSizeDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct row {
    double progress, radius;
  };
  for (const row r : {row{1.0, 40}, row{-0.1, 40}, row{nan, 40}, row{0.5, 0}, row{0.5, -3}, row{0.5, nan}}) {
    auto img = engine::NewImage(100, 100);
    Shockwave()->DrawShockwave(img.get(), 50, 50, r.progress, r.radius, {255, 255, 255, 255}, 0);
    ToxicPool()->DrawToxicPool(img.get(), 50, 50, r.progress, r.radius, {255, 255, 255, 255}, 0);
    EXPECT_EQ(inked(Read(*img)), 0) << r.progress << " " << r.radius;
  }
}

// Impacts of one kind drawn one after another cost one driver draw; every
// change of kind costs another.
TEST_F(ImpactEffectsDisplayTest, ImpactsOfOneKindInARowShareADriverDraw) {
  auto img = engine::NewImage(400, 100);
  // The first round settles the target (its first shader draw moves it
  // to its own texture); the second is counted.
  const auto draws = [&](auto&& drawAll) {
    drawAll();
    (void)Read(*img);
    const uint64_t before = engine::DrawCallStats().Draws;
    drawAll();
    (void)Read(*img);
    return engine::DrawCallStats().Draws - before;
  };
  const Color c{255, 200, 80, 255};
  EXPECT_EQ(draws([&] {
              for (int i = 0; i < 6; ++i) Shockwave()->DrawShockwave(img.get(), 30 + 60 * i, 50, 0.1 * i, 25, c, 1);
            }),
            1u);
  EXPECT_EQ(draws([&] {
              for (int i = 0; i < 3; ++i) {
                Shockwave()->DrawShockwave(img.get(), 30 + 120 * i, 50, 0.3, 25, c, 1);
                ToxicPool()->DrawToxicPool(img.get(), 90 + 120 * i, 50, 0.3, 25, c, 1);
              }
            }),
            6u);
}

TEST_F(ImpactEffectsDisplayTest, Pictures) {
  auto img = engine::NewImage(700, 160);
  img->Fill(engine::Color{0, 0, 4000, 65535});
  for (int i = 0; i < 7; ++i) {
    const double p = 0.02 + 0.14 * i;
    Shockwave()->DrawShockwave(img.get(), 50 + 100 * i, 45, p, 40, {255, 120, 40, 255}, 1.7);
    ToxicPool()->DrawToxicPool(img.get(), 50 + 100 * i, 115, p, 30, {50, 255, 50, 255}, 1.7 + p);
  }
  WritePNG("effects_impacts.png", *img, 2);
}

}  // namespace
}  // namespace lq::shapes
