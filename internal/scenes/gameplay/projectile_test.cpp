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
  projectilePool().Fill(kProjectilePoolKeep);
  giveProjectile(new Projectile());  // the 4001st is freed, not kept
  EXPECT_EQ(projectilePool().size(), kProjectilePoolKeep);
  Projectile* p = takeProjectile();
  p->Damage = 5;
  giveProjectile(p);
  Projectile* again = takeProjectile();
  EXPECT_EQ(again->Damage, 0);  // cleared on its way back
  giveProjectile(again);

  delete takeHitSet();  // room for one more, however full earlier tests left it
  const std::size_t pooled = hitSetPool().size();
  auto* big = new HitSet();
  for (std::uintptr_t i = 1; i <= HitSet::kHitSetRoom + 1; ++i) {
    big->Add(reinterpret_cast<const Enemy*>(i * 16));
  }
  giveHitSet(big);  // grew past its room: dropped
  EXPECT_EQ(hitSetPool().size(), pooled);
  auto* small = new HitSet();
  small->Add(reinterpret_cast<const Enemy*>(16));
  giveHitSet(small);
  ASSERT_EQ(hitSetPool().size(), pooled + 1);
  HitSet* reused = takeHitSet();
  EXPECT_EQ(reused->Size(), 0u);
  giveHitSet(reused);
}

}  // namespace
}  // namespace lq::gameplay
