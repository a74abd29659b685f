#include <algorithm>
#include <cstdio>
#include <numbers>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "engine/run.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/display_testing.h"
#include "internal/render/shapes/sprite_batch.h"

namespace lq::shapes {
namespace {

using testing::Read;
using testing::WritePNG;

constexpr Color kWhite{255, 255, 255, 255};

class SpriteBatchDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ShapeCache() == nullptr || ShapeCache()->Side() != 48) InitShapeCacheWithQuality(1);
  }
};

TEST_F(SpriteBatchDisplayTest, AFullSubBatchFlushesIntoItsTargetOrDrops) {
  SpriteBatch batch(2);
  auto target = engine::NewImage(64, 64);
  batch.SetTarget(target.get());
  for (int i = 0; i < 3; ++i) batch.AddGlowSprite(0, 10 + 20 * i, 20, 8, 0, kWhite);
  EXPECT_EQ(batch.Count(SpriteGroup::Glow, 0), 1);
  EXPECT_EQ(batch.EngineDraws(), 1);
  int drawn = 0;  // the first two are already in the target
  for (uint8_t b : Read(*target).px) drawn += b != 0;
  EXPECT_GT(drawn, 0);

  SpriteBatch lost(2);
  for (int i = 0; i < 3; ++i) lost.AddGlowSprite(0, 10, 20, 8, 0, kWhite);
  EXPECT_EQ(lost.Count(SpriteGroup::Glow, 0), 2);
  EXPECT_EQ(lost.EngineDraws(), 0);
}

TEST_F(SpriteBatchDisplayTest, SpriteAtScaleTwoCoversSixtyPixelsAroundItsCentre) {
  SpriteBatch batch(4);
  gscale::SetLayoutScale(2);
  batch.AddSimpleSprite(6, 100, 50, 10, 0, kWhite);
  gscale::SetLayoutScale(1);
  const auto v = batch.Vertices(SpriteGroup::Simple, 6);
  ASSERT_EQ(v.size(), 4u);
  auto [minX, maxX] = std::minmax({v[0].DstX, v[1].DstX, v[2].DstX, v[3].DstX});
  auto [minY, maxY] = std::minmax({v[0].DstY, v[1].DstY, v[2].DstY, v[3].DstY});
  EXPECT_FLOAT_EQ(minX, 170);
  EXPECT_FLOAT_EQ(maxX, 230);
  EXPECT_FLOAT_EQ(minY, 70);
  EXPECT_FLOAT_EQ(maxY, 130);
  auto img = engine::NewImage(300, 200);
  batch.Draw(img.get());
  const auto p = Read(*img);
  int inside = 0;
  for (int64_t y = 0; y < 200; ++y) {
    for (int64_t x = 0; x < 300; ++x) {
      if (p.at(x, y).A == 0) continue;
      ASSERT_TRUE(x >= 170 && x < 230 && y >= 70 && y < 130) << x << "," << y;
      ++inside;
    }
  }
  EXPECT_GT(inside, 200);
  // Turned a quarter: the first corner (−hw, −hh) lands at (hh + x·L, −hw + y·L).
  SpriteBatch turned(1);
  turned.AddGlowSprite(0, 100, 50, 10, std::numbers::pi / 2, kWhite);
  const auto t = turned.Vertices(SpriteGroup::Glow, 0);
  EXPECT_NEAR(t[0].DstX, 15 + 100, 1e-4);
  EXPECT_NEAR(t[0].DstY, -15 + 50, 1e-4);
}

TEST_F(SpriteBatchDisplayTest, FlyerShadowsOnlyForFlyingKindsAndTowerFallbackToGlow) {
  SpriteBatch batch(8);
  batch.AddFlyerShadowSprite(0, 10, 10, 5, 0, kWhite);
  EXPECT_EQ(batch.Count(SpriteGroup::FilledGlow, 0), 0);
  batch.AddFlyerShadowSprite(9, 10, 10, 5, 0, kWhite);
  EXPECT_EQ(batch.Count(SpriteGroup::FilledGlow, 9), 1);
  batch.AddTowerSprite(6, 20, 20, 10, 0, kWhite);
  SpriteBatch plain(8);
  plain.AddGlowSprite(6, 20, 20, 10, 0, kWhite);
  const auto tower = batch.Vertices(SpriteGroup::Glow, 6), glow = plain.Vertices(SpriteGroup::Glow, 6);
  ASSERT_EQ(tower.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tower[i].SrcX, glow[i].SrcX);
    EXPECT_EQ(tower[i].SrcY, glow[i].SrcY);
  }
  auto img = engine::NewImage(48, 48);
  batch.DrawTowerSprites(img.get());
  int towerPixels = 0;
  for (uint8_t b : Read(*img).px) towerPixels += b != 0;
  EXPECT_GT(towerPixels, 0);
  // Kinds past the slots have no sub-batch; kinds without a texture draw at once.
  batch.AddGlowSprite(40, 10, 10, 5, 0, kWhite);
  auto direct = engine::NewImage(64, 64);
  batch.SetTarget(direct.get());
  batch.AddGlowSprite(28, 32, 32, 20, 0, kWhite);
  EXPECT_EQ(batch.Count(SpriteGroup::Glow, 28), 0);
  int drawn = 0;
  for (uint8_t a : Read(*direct).px) drawn += a != 0;
  EXPECT_GT(drawn, 0);
}

// 3,000 sprites over kinds 0 to 27: one engine draw per non-empty
// sub-batch, all from one atlas, so the engine merges them into far fewer
// driver draws; a frame of adds and draws allocates nothing once warm.
TEST_F(SpriteBatchDisplayTest, ThreeThousandSpritesFewDrawsNoAllocation) {
  SpriteBatch batch(3000);
  auto target = engine::NewImage(1920, 1080);
  auto frame = [&] {
    batch.Reset();
    batch.SetTarget(target.get());
    for (int i = 0; i < 3000; ++i) {
      const int kind = i % 28;
      const double x = 20 + (i * 37) % 1880, y = 20 + (i * 53) % 1040;
      const Color c{static_cast<uint8_t>(50 + kind * 7), 200, static_cast<uint8_t>(255 - kind * 5), 230};
      switch (i % 3) {
        case 0: batch.AddGlowSprite(kind, x, y, 9, 0.1 * i, c); break;
        case 1: batch.AddSimpleSprite(kind, x, y, 9, 0.1 * i, c); break;
        default: batch.AddFilledGlowSprite(kind, x, y, 9, 0.1 * i, c); break;
      }
    }
    batch.Draw(target.get());
  };
  for (int warm = 0; warm < 2; ++warm) {
    frame();
    (void)Read(*target);
  }
  const int64_t before = batch.EngineDraws();
  const auto driverBefore = engine::DrawCallStats();
  base::testing::AllocationProbe probe;
  frame();
  const uint64_t allocations = probe.Count();
  (void)Read(*target);
  const auto driverAfter = engine::DrawCallStats();
  const int64_t engineDraws = batch.EngineDraws() - before;
  const uint64_t driverDraws = driverAfter.Draws - driverBefore.Draws;
  std::printf("3000 sprites: %lld engine draws, %llu driver draws\n", static_cast<long long>(engineDraws),
              static_cast<unsigned long long>(driverDraws));
  EXPECT_EQ(engineDraws, 84);  // 28 kinds × 3 styles, all non-empty
  EXPECT_EQ(allocations, 0u);
  WritePNG("sprite_batch_3000.png", *target);
}

}  // namespace
}  // namespace lq::shapes
