#include "internal/render/shapes/particles/particles.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lq::particles
