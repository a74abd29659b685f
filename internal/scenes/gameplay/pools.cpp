#include "internal/scenes/gameplay/pools.h"

#include "internal/scenes/gameplay/hero_overture.h"
#include "internal/scenes/gameplay/poison_cloud.h"
#include "internal/scenes/gameplay/projectile_pool.h"

namespace lq::gameplay {

FreeList<Enemy>& enemyFreeList() {
  static auto* list = new FreeList<Enemy>(kEnemyPoolLimit, kEnemyPoolLimit);
  return *list;
}

FreeList<DamageNumber>& damageNumberFreeList() {
  static auto* list = new FreeList<DamageNumber>(kDamageNumberPoolLimit, kDamageNumberPoolLimit);
  return *list;
}

FreeList<ImpactEffect>& impactEffectFreeList() {
  static auto* list = new FreeList<ImpactEffect>(kImpactEffectPoolLimit, kImpactEffectPoolLimit);
  return *list;
}

Enemy* getEnemy() {
  Enemy* e = enemyFreeList().Take();
  if (e == nullptr) e = new Enemy();
  e->Generation = NextEnemyGeneration();
  return e;
}

void returnEnemy(Enemy* e) {
  if (e == nullptr) return;
  *e = Enemy{};
  enemyFreeList().Give(e);
}

void prewarmGameplayObjectPools(const EncounterCapacityPlan& plan) {
  auto fill = [](auto& list, std::int64_t target) {
    list.Fill(target > 0 ? static_cast<std::size_t>(target) : 0);
  };
  fill(enemyFreeList(), plan.Enemies);
  fill(orbitalRecordPool(), plan.OrbitalProjectiles);
  prepareOvertureOrbitalBufferPool(plan.OrbitalProjectiles);
  fill(damageNumberFreeList(), plan.DamageNumbers);
  fill(impactEffectFreeList(), plan.ImpactEffects);
}

void trimGameplayObjectPools() {
  enemyFreeList().Trim();
  projectilePool().Trim();
  hitSetPool().Trim();
  cloudPool().Trim();
  orbitalRecordPool().Trim();
  damageNumberFreeList().Trim();
  impactEffectFreeList().Trim();
}

}  // namespace lq::gameplay
