#include "internal/scenes/gameplay/projectile.h"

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
