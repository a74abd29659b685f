#include "internal/scenes/gameplay/projectile_pool.h"

#include <algorithm>

namespace lq::gameplay {

FreeList<Projectile>& projectilePool() {
  static auto* pool = new FreeList<Projectile>(kProjectilePoolKeep, kProjectilePoolKeep);
  return *pool;
}

FreeList<HitSet>& hitSetPool() {
  static auto* pool = new FreeList<HitSet>(kHitSetPoolKeep, kHitSetPoolKeep);
  return *pool;
}

Projectile* takeProjectile() {
  Projectile* p = projectilePool().Take();
  return p != nullptr ? p : new Projectile();
}

void giveProjectile(Projectile* p) {
  if (p == nullptr) return;
  *p = Projectile{};
  projectilePool().Give(p);
}

HitSet* takeHitSet() {
  HitSet* s = hitSetPool().Take();
  return s != nullptr ? s : new HitSet();
}

void giveHitSet(HitSet* set) {
  if (set == nullptr) return;
  if (set->Size() > HitSet::kHitSetRoom) {
    delete set;
    return;
  }
  set->Clear();
  hitSetPool().Give(set);
}

void ProjectileAdmission::ensure(const Inputs& in) {
  std::int64_t limit = in.planProjectiles;
  if (limit < 1 || limit > kDefaultProjectileLimit - 1) limit = kDefaultProjectileLimit;
  if (!in.capacityFrozen) {
    projectileAdmissionLimit = limit;
    return;
  }
  limit = std::max<std::int64_t>(0, std::min({limit, in.projectilesCap, in.aliveCap}));
  if (limit != projectileAdmissionLimit) {
    projectileAdmissionLimit = limit;
    projectileAdmissionUsed = std::max(in.projectilesLen, in.aliveLen);
  }
}

bool ProjectileAdmission::admitGroup(std::int64_t n, std::int64_t hitSets, const Inputs& in) {
  if (n < 0 || hitSets < 0) {
    countRefusal();
    return false;
  }
  if (n == 0 && hitSets == 0) return true;
  ensure(in);
  const std::int64_t used =
      in.capacityFrozen ? projectileAdmissionUsed : in.projectilesLen + in.aliveLen;
  if (n > projectileAdmissionLimit - used) {
    countRefusal();
    return false;
  }
  if (!in.capacityFrozen) return true;
  if (static_cast<std::int64_t>(projectilePool().size()) < n ||
      static_cast<std::int64_t>(hitSetPool().size()) < hitSets) {
    countRefusal();
    return false;
  }
  projectileAdmissionUsed += n;
  return true;
}

void ProjectileAdmission::handBack(std::int64_t n) {
  projectileAdmissionUsed = std::max<std::int64_t>(0, projectileAdmissionUsed - n);
}

}  // namespace lq::gameplay
