// The battlefield's impacts, status auras and particles on hand-built
// states: where they show, which ones are left out, and what a busy frame of
// them costs in driver draws and allocations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/run.h"
#include "internal/data/towers.h"
#include "internal/gscale/gscale.h"
#include "internal/scenes/gameplay/drawtest/frame_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::drawtest {
namespace {

std::int64_t inkedNear(engine::Image& img, std::int64_t x, std::int64_t y, std::int64_t r) {
  const auto [w, h] = img.Size();
  const std::vector<std::uint8_t> px = pixelsOf(img);
  std::int64_t n = 0;
  for (std::int64_t j = std::max<std::int64_t>(0, y - r); j <= std::min(h - 1, y + r); ++j) {
    for (std::int64_t i = std::max<std::int64_t>(0, x - r); i <= std::min(w - 1, x + r); ++i) {
      n += px[static_cast<std::size_t>(4 * (j * w + i) + 3)] != 0;
    }
  }
  return n;
}

class ImpactLayersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prepareFrameTests(); }
  void SetUp() override {
    layoutAt(1920, 1080);
    gscale::SetLayoutScale(1);
    s.ensureGameplayBatches();
    target = engine::NewImage(1920, 1080);
    s.time = 10;
  }
  void TearDown() override {
    for (ImpactEffect* e : s.impactEffects) *e = {};
    s.impactEffects.clear();
    s.enemies.clear();
    if (s.particles != nullptr) s.particles->Clear();
  }

  // Driver draws and heap allocations of one call, after settling calls
  // (the frame queues take turns, and each grows to the frame once).
  template <typename F>
  std::pair<std::uint64_t, std::uint64_t> cost(F&& draw) {
    for (int settle = 0; settle < 3; ++settle) {
      draw();
      (void)pixelsOf(*target);
      target->Clear();
      (void)pixelsOf(*target);
    }
    const std::uint64_t before = engine::DrawCallStats().Draws;
    base::testing::AllocationProbe probe;
    draw();
    const std::uint64_t allocations = probe.Count();
    (void)pixelsOf(*target);
    return {engine::DrawCallStats().Draws - before, allocations};
  }

  Scene s;
  std::unique_ptr<engine::Image> target;
};

// A shockwave and a toxic pool half through their lives show where they
// landed; one of an unknown type, one past its life and one far off the
// battlefield show nothing.
TEST_F(ImpactLayersTest, ImpactsShowWhereTheyLandedWhileTheyLast) {
  s.spawnImpactEffect(700, 400, 50, {255, 120, 40, 255}, kImpactShockwave, 0.4);
  s.spawnImpactEffect(1000, 400, 18, {50, 255, 50, 255}, kImpactToxicPool, 0.4);
  s.spawnImpactEffect(1300, 400, 40, {255, 255, 255, 255}, 2, 0.4);
  s.spawnImpactEffect(700, 700, 40, {255, 255, 255, 255}, kImpactShockwave, 0.1);
  s.spawnImpactEffect(100, 400, 40, {255, 255, 255, 255}, kImpactShockwave, 0.4);  // 200 left of the area
  s.time += 0.2;
  s.impactEffects[3]->StartTime -= 0.5;  // already over
  s.drawImpactEffects(target.get());
  writePNG("layer_impacts.png", *target);
  EXPECT_GT(inkedNear(*target, 700, 400, 60), 300);
  EXPECT_GT(inkedNear(*target, 1000, 400, 20), 300);
  EXPECT_EQ(inkedNear(*target, 1300, 400, 60), 0);
  EXPECT_EQ(inkedNear(*target, 700, 700, 60), 0);
  EXPECT_EQ(inkedNear(*target, 100, 400, 60), 0);
}

// Thirty-two impacts of both kinds cost two driver draws; sixty enemies,
// each with two statuses, cost a handful for all their marks and bars.
// Neither allocates.
TEST_F(ImpactLayersTest, ABusyFrameOfImpactsAndStatusesCostsAFewDraws) {
  for (int i = 0; i < 32; ++i) {
    s.spawnImpactEffect(400 + 45 * i, 300 + 10 * (i % 5), 30, {255, 160, 60, 255}, i % 2, 1.0);
  }
  s.time += 0.3;
  const auto [impactDraws, impactAllocations] = cost([&] { s.drawImpactEffects(target.get()); });
  EXPECT_EQ(impactDraws, 2u);
  EXPECT_EQ(impactAllocations, 0u);

  data::EnemyDef def;
  def.Size = 10;
  std::vector<std::unique_ptr<Enemy>> crowd;
  for (int i = 0; i < 60; ++i) {
    auto e = std::make_unique<Enemy>();
    e->Def = &def;
    e->Pos = {400.0 + 25 * (i % 60), 600.0 + 40 * (i % 3)};
    e->MaxHealth = 100;
    e->Health = 60;
    e->PoisonTimer = 1;
    if (i % 2 == 0) {
      e->BurnTimer = 1;
      e->BurnStacks = 3;
    } else {
      e->SlowTimer = 1;
    }
    s.enemies.push_back(e.get());
    crowd.push_back(std::move(e));
  }
  const auto [hudDraws, hudAllocations] = cost([&] { s.drawEnemyReadabilityHUD(target.get(), false); });
  writePNG("layer_status_crowd.png", *target);
  // At most one each for the status auras, the status rings, the circles
  // (none here) and the bars; the rings and bars share their line program
  // and may merge.
  EXPECT_GE(hudDraws, 2u);
  EXPECT_LE(hudDraws, 4u);
  EXPECT_EQ(hudAllocations, 0u);
  EXPECT_GT(inkedNear(*target, 400, 600, 14), 200);
}

// A death burst and a muzzle flash show where they were spawned, fade as
// they age and are gone within a second; a full system draws in one driver
// draw without allocating.
TEST_F(ImpactLayersTest, ParticlesShowWhereTheyBurstAndFade) {
  s.prepareParticles();
  s.spawnParticleBurst(800, 500, {255, 80, 200, 255}, 12);
  Tower rapid;
  data::TowerDef def = *data::GetTower("rapid");
  rapid.Def = &def;
  rapid.Pos = {1200, 500};
  rapid.Rotation = 0;
  s.spawnMuzzleEffect(rapid);
  s.drawParticles(target.get());
  writePNG("layer_particles.png", *target);
  EXPECT_GT(inkedNear(*target, 800, 500, 30), 50);
  EXPECT_GT(inkedNear(*target, 1200 + 20, 500, 12), 5);
  EXPECT_EQ(inkedNear(*target, 1200 - 20, 500, 8), 0);  // nothing behind the muzzle
  s.particles->Update(1.0);
  target->Clear();
  s.drawParticles(target.get());
  EXPECT_EQ(inkedNear(*target, 800, 500, 200), 0);

  s.particles->Clear();
  for (int i = 0; i < 100; ++i) s.spawnParticleBurst(400 + 12 * i, 300, {120, 200, 255, 255}, 10);
  ASSERT_EQ(s.particles->Count(), 1000);
  const auto [draws, allocations] = cost([&] { s.drawParticles(target.get()); });
  EXPECT_EQ(draws, 1u);
  EXPECT_EQ(allocations, 0u);
}

// The diving flyer's targets: during the warning every target shows its
// crosshair, joined to the boss by a faint line; once diving, the passed
// targets are gone, and a dive that ends on the core rings its target red.
TEST_F(ImpactLayersTest, TheDivingFlyerMarksItsTargetsInOrder) {
  data::EnemyDef def;
  def.ID = "boss_stormwing";
  def.Size = 30;
  Enemy e;
  e.Def = &def;
  e.DiveTargets = {geom::Vec2{700, 400}, geom::Vec2{1000, 400}, geom::Vec2{1300, 400}};
  e.DiveTargetCount = 3;
  e.DiveWarningTimer = 0.5;
  const geom::Vec2 boss{700, 800};
  s.drawStormwingDiveMarks(target.get(), e, boss);
  writePNG("layer_stormwing_warning.png", *target);
  for (const double x : {700.0, 1000.0, 1300.0}) {
    EXPECT_GT(inkedNear(*target, static_cast<std::int64_t>(x) + 20, 400, 2), 0) << x;  // the right tick
  }
  EXPECT_GT(inkedNear(*target, 700, 600, 2), 0);  // the line from the boss to the first target

  target->Clear();
  e.DiveWarningTimer = 0;
  e.BossDiveActive = true;
  e.DiveCurrentIdx = 1;
  e.DivingCore = true;
  s.drawStormwingDiveMarks(target.get(), e, boss);
  writePNG("layer_stormwing_diving.png", *target);
  EXPECT_EQ(inkedNear(*target, 700, 400, 60), 0);
  EXPECT_GT(inkedNear(*target, 1000 + 20, 400, 2), 0);
  EXPECT_EQ(inkedNear(*target, 700, 600, 2), 0);  // no lines once diving
  const std::vector<std::uint8_t> px = pixelsOf(*target);
  std::int64_t red = 0;
  for (std::int64_t y = 340; y <= 460; ++y) {
    for (std::int64_t x = 940; x <= 1060; ++x) {
      const std::size_t i = static_cast<std::size_t>(4 * (y * 1920 + x));
      red += px[i + 3] > 0 && px[i] > 2 * px[i + 2];
    }
  }
  EXPECT_GT(red, 100);
}

}  // namespace
}  // namespace lq::gameplay::drawtest
