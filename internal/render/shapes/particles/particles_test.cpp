#include "internal/render/shapes/particles/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/testing/alloc_counter.h"

namespace lq::particles {
namespace {

TEST(ParticlesTest, PoolIsFixedAndParticlesAgeOut) {
  System s(10);
  s.SpawnExplosion(100, 100, Color{255, 0, 0, 255}, 25);
  EXPECT_EQ(s.Count(), 10);  // the rest is dropped
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 20; ++i) s.Update(0.1);
  s.SpawnTrail(0, 0, 10, 0, Color{});
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(s.Count(), 3);  // the burst is gone after two seconds
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
}

TEST(ParticlesTest, SameSpawnsSameParticlesEveryRun) {
  System a(64), b(64);
  a.SpawnMuzzleFlash(10, 20, 0.5, Color{255, 255, 255, 255});
  b.SpawnMuzzleFlash(10, 20, 0.5, Color{255, 255, 255, 255});
  a.Update(0.05);
  b.Update(0.05);
  ASSERT_EQ(a.Count(), b.Count());
  for (int64_t i = 0; i < a.Count(); ++i) {
    EXPECT_EQ(a.At(i).x, b.At(i).x);
    EXPECT_EQ(a.At(i).vy, b.At(i).vy);
  }
  // Flashes leave along their angle.
  for (int64_t i = 0; i < a.Count(); ++i) EXPECT_GT(a.At(i).vx, 0);
}

// Every muzzle kind leaves along its angle, in its own number, and is gone
// within a third of a second.
TEST(ParticlesTest, MuzzleKindsLeaveAlongTheirAngle) {
  using spawner = void (System::*)(double, double, double, Color);
  struct row {
    spawner spawn;
    int64_t count;
  };
  for (const row r : {row{&System::SpawnMuzzleFlash, 4}, row{&System::SpawnSniperMuzzleFlash, 6},
                      row{&System::SpawnSprayMuzzleFlash, 7}, row{&System::SpawnRapidMuzzleFlash, 3},
                      row{&System::SpawnPlasmaShot, 5}}) {
    System s(64);
    (s.*r.spawn)(100, 100, -M_PI / 2, Color{0, 255, 255, 255});  // straight up
    ASSERT_EQ(s.Count(), r.count);
    for (int64_t i = 0; i < s.Count(); ++i) {
      EXPECT_LT(s.At(i).vy, 0);
      EXPECT_LT(std::abs(s.At(i).vx), -s.At(i).vy);
    }
    s.Update(0.35);
    EXPECT_EQ(s.Count(), 0);
  }
}

}  // namespace
}  // namespace lq::particles
