#include "internal/scenes/gameplay/pools.h"

#include <gtest/gtest.h>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

TEST(FreeList, RefusesBeyondItsLimitAndTrims) {
  FreeList<ImpactEffect> list(4, 2);
  list.Fill(3);
  EXPECT_EQ(list.size(), 3u);
  list.Give(new ImpactEffect());
  list.Give(new ImpactEffect());  // full: let go
  EXPECT_EQ(list.size(), 4u);
  list.Trim();
  EXPECT_EQ(list.size(), 2u);
  EXPECT_GE(list.capacity(), 4u);
  list.Give(nullptr);
  EXPECT_EQ(list.size(), 2u);
}

// A free list holding more than its trim size, as a projectile list of 5000
// against its 4000, is cut back; one below it is untouched.
TEST(FreeList, TrimCutsToTheTrimSizeOnly) {
  FreeList<ImpactEffect> shots(4000, 4000);
  shots.Fill(5000);
  shots.Trim();
  EXPECT_EQ(shots.size(), 4000u);
  FreeList<ImpactEffect> few(4000, 4000);
  few.Fill(3000);
  few.Trim();
  EXPECT_EQ(few.size(), 3000u);
}

TEST(EnemyPool, EveryTakeStampsANewerGeneration) {
  Enemy* a = getEnemy();
  Enemy* b = getEnemy();
  EXPECT_EQ(b->Generation, a->Generation + 1);
  const std::uint64_t before = a->Generation;
  a->Health = 50;
  returnEnemy(a);
  Enemy* again = getEnemy();
  EXPECT_EQ(again, a);
  EXPECT_GT(again->Generation, before);
  EXPECT_EQ(again->Health, 0);
  returnEnemy(again);
  returnEnemy(b);
  returnEnemy(nullptr);
}

TEST(EnemyPool, AFullFreeListLetsTheRecordGo) {
  enemyFreeList().Fill(kEnemyPoolLimit);
  returnEnemy(new Enemy());
  EXPECT_EQ(enemyFreeList().size(), kEnemyPoolLimit);
}

TEST(DisplayPool, CapsBeforeAndAfterTheFreeze) {
  Scene scene;
  scene.capacityPlan.DamageNumbers = 100;
  for (int i = 0; i < 29; ++i) scene.damageNumbers.push_back(new DamageNumber());
  while (!damageNumberFreeList().empty()) delete damageNumberFreeList().Take();
  DamageNumber* fresh = scene.acquireDamageNumber();  // 29 shown, pool empty: a new one
  ASSERT_NE(fresh, nullptr);
  scene.damageNumbers.push_back(fresh);
  EXPECT_EQ(scene.acquireDamageNumber(), nullptr);  // 30 shown: the default cap

  // Frozen: an empty pool refuses although the plan allows more.
  scene.capacityFrozen = true;
  scene.damageNumbers.reserve(100);
  EXPECT_EQ(scene.acquireDamageNumber(), nullptr);

  // Frozen with no planned impacts: the default cap of 32 applies.
  scene.capacityPlan.ImpactEffects = 0;
  impactEffectFreeList().Fill(40);
  scene.impactEffects.reserve(40);
  for (int i = 0; i < 32; ++i) {
    ImpactEffect* e = scene.acquireImpactEffect();
    ASSERT_NE(e, nullptr);
    scene.impactEffects.push_back(e);
  }
  EXPECT_EQ(scene.acquireImpactEffect(), nullptr);
  scene.capacityFrozen = false;
}

}  // namespace
}  // namespace lq::gameplay
