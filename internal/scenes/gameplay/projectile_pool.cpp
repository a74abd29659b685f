#include "internal/scenes/gameplay/projectile_pool.h"

#include <algorithm>

namespace lq::gameplay {

ProjectilePool::~ProjectilePool() {
  for (Projectile* p : free_) delete p;
}

Projectile* ProjectilePool::Take() {
  if (free_.empty()) return new Projectile();
  Projectile* p = free_.back();
  free_.pop_back();
  return p;
}

void ProjectilePool::Release(Projectile* p) {
  if (p == nullptr) return;
  if (Size() >= kProjectilePoolKeep) {
    delete p;
    return;
  }
  *p = Projectile{};
  free_.push_back(p);
}

void ProjectilePool::Fill(std::int64_t n) {
  n = std::min(n, kProjectilePoolKeep);
  free_.reserve(static_cast<std::size_t>(kProjectilePoolKeep));
  while (Size() < n) free_.push_back(new Projectile());
}

HitSetPool::~HitSetPool() {
  for (HitSet* s : free_) delete s;
}

HitSet* HitSetPool::Take() {
  if (free_.empty()) return new HitSet();
  HitSet* s = free_.back();
  free_.pop_back();
  return s;
}

void HitSetPool::Release(HitSet* set) {
  if (set == nullptr) return;
  if (set->Size() > HitSet::kHitSetRoom || Size() >= kHitSetPoolKeep) {
    delete set;
    return;
  }
  set->Clear();
  free_.push_back(set);
}

void HitSetPool::Fill(std::int64_t n) {
  n = std::min(n, kHitSetPoolKeep);
  free_.reserve(static_cast<std::size_t>(kHitSetPoolKeep));
  while (Size() < n) free_.push_back(new HitSet());
}

ProjectilePool& projectilePool() {
  static ProjectilePool* pool = new ProjectilePool();
  return *pool;
}

HitSetPool& hitSetPool() {
  static HitSetPool* pool = new HitSetPool();
  return *pool;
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
  if (projectilePool().Size() < n || hitSetPool().Size() < hitSets) {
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
