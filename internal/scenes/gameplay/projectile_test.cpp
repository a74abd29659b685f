#include "internal/scenes/gameplay/projectile.h"
#include "internal/scenes/gameplay/projectile_pool.h"

#include <gtest/gtest.h>

namespace lq::gameplay {
namespace {

TEST(ProjectileCollisionSize, DefinitionSizeGrownOnlyBySingularitiesAboveOne) {
  data::TowerDef def;
  def.ProjectileSize = 6;
  struct Case {
    bool singularity;
    double scale;
    double want;
  };
  for (const Case& c : {Case{false, 0, 6}, Case{true, 0.5, 6}, Case{true, 1, 6}, Case{true, 2.5, 15},
                        Case{false, 3, 6}}) {
    Projectile p;
    p.TowerDef = &def;
    p.IsGravitySingularity = c.singularity;
    p.GravityScale = c.scale;
    EXPECT_EQ(projectileCollisionSize(&p), c.want) << c.singularity << " " << c.scale;
  }
  Projectile dead;
  EXPECT_EQ(projectileCollisionSize(&dead), 0);
  EXPECT_EQ(projectileCollisionSize(nullptr), 0);
}

TEST(HitSet, RemembersEachEnemyOnce) {
  HitSet set;
  const auto* a = reinterpret_cast<const Enemy*>(0x10);
  const auto* b = reinterpret_cast<const Enemy*>(0x20);
  set.Add(a);
  set.Add(a);
  set.Add(b);
  EXPECT_EQ(set.Size(), 2u);
  EXPECT_TRUE(set.Contains(a));
  set.Clear();
  EXPECT_FALSE(set.Contains(b));
}

}  // namespace
}  // namespace lq::gameplay

namespace lq::gameplay {
namespace {

TEST(ProjectilePools, KeepOnlyWhatTheyMayHold) {
  ProjectilePool shots;
  shots.Fill(kProjectilePoolKeep);
  shots.Release(new Projectile());  // the 4001st is freed, not kept
  EXPECT_EQ(shots.Size(), kProjectilePoolKeep);
  Projectile* p = shots.Take();
  p->Damage = 5;
  shots.Release(p);
  Projectile* again = shots.Take();
  EXPECT_EQ(again->Damage, 0);  // cleared on its way back
  shots.Release(again);

  HitSetPool sets;
  auto* big = new HitSet();
  for (std::uintptr_t i = 1; i <= HitSet::kHitSetRoom + 1; ++i) {
    big->Add(reinterpret_cast<const Enemy*>(i * 16));
  }
  sets.Release(big);  // grew past its room: dropped
  EXPECT_EQ(sets.Size(), 0);
  auto* small = new HitSet();
  small->Add(reinterpret_cast<const Enemy*>(16));
  sets.Release(small);
  ASSERT_EQ(sets.Size(), 1);
  HitSet* reused = sets.Take();
  EXPECT_EQ(reused->Size(), 0u);
  sets.Release(reused);
}

}  // namespace
}  // namespace lq::gameplay
