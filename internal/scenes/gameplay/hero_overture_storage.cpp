// Storage of the Overture's orbitals: the record pool, the pool of orbital
// lists, each hero's list and the admission test that a formation or a
// launch passes before it takes anything. Before the freeze lists may grow
// and pools may be bypassed; once frozen, every shortfall is a refusal that
// the projectile-cap counter records.
#include <algorithm>
#include <utility>
#include <vector>

#include "internal/scenes/gameplay/hero_overture.h"
#include "internal/scenes/gameplay/projectile_pool.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

using orbitalList = std::vector<OrbitalProjectile *>;

// Empty lists with their capacity; storage for one list is made once.
std::vector<orbitalList> &bufferPool() {
  static auto *pool = new std::vector<orbitalList>();
  return *pool;
}

bool isOverture(const Tower *t) {
  return t != nullptr && t->Def != nullptr && t->Def->ID == "hero_overture";
}

// Capacity at least n, the orbitals kept in order.
void growKeeping(orbitalList &list, std::int64_t n) {
  if (n > 0 && list.capacity() < static_cast<std::size_t>(n))
    list.reserve(static_cast<std::size_t>(n));
}

} // namespace

FreeList<OrbitalProjectile> &orbitalRecordPool() {
  static auto *pool = new FreeList<OrbitalProjectile>(kOrbitalRecordPoolKeep,
                                                      kOrbitalRecordPoolKeep);
  return *pool;
}

OrbitalProjectile *takeOrbitalRecord() {
  OrbitalProjectile *o = orbitalRecordPool().Take();
  return o != nullptr ? o : new OrbitalProjectile();
}

void releaseOrbital(OrbitalProjectile *o) {
  if (o == nullptr)
    return;
  giveHitSet(o->HitEnemies);
  *o = OrbitalProjectile{};
  orbitalRecordPool().Give(o);
}

std::size_t overtureOrbitalBufferPoolSize() { return bufferPool().size(); }

std::int64_t overtureOrbitalBufferPoolCapacity() {
  std::int64_t sum = 0;
  for (const orbitalList &list : bufferPool())
    sum += static_cast<std::int64_t>(list.capacity());
  return sum;
}

void prepareOvertureOrbitalBufferPool(std::int64_t n) {
  if (n < 1)
    return;
  std::vector<orbitalList> &pool = bufferPool();
  if (pool.capacity() == 0)
    pool.reserve(1);
  for (orbitalList &list : pool) {
    std::fill(list.begin(), list.end(), nullptr);
    list.clear();
    if (list.capacity() < static_cast<std::size_t>(n)) {
      orbitalList fresh;
      fresh.reserve(static_cast<std::size_t>(n));
      list = std::move(fresh);
    }
  }
  if (pool.empty()) {
    pool.emplace_back();
    pool.back().reserve(static_cast<std::size_t>(n));
  }
}

void prepareOvertureOrbitalCapacity(Scene &scene, std::int64_t n) {
  if (n < 1)
    return;
  auto grow = [n](Tower *t) {
    if (!isOverture(t))
      return;
    orbitalList &list = t->HeroOrbitProjectiles;
    growKeeping(list, std::max(n, static_cast<std::int64_t>(list.size())));
  };
  grow(scene.heroTower);
  for (Tower *t : scene.combat.towers) {
    if (t != scene.heroTower)
      grow(t);
  }
}

void returnOvertureOrbitalBuffer(Tower *t) {
  if (t == nullptr)
    return;
  orbitalList &list = t->HeroOrbitProjectiles;
  for (OrbitalProjectile *&o : list)
    releaseOrbital(std::exchange(o, nullptr));
  orbitalList old = std::exchange(list, orbitalList());
  std::vector<orbitalList> &pool = bufferPool();
  if (old.capacity() >= static_cast<std::size_t>(kDefaultOrbitalListSize) &&
      pool.empty() && pool.capacity() > 0) {
    old.clear();
    pool.push_back(std::move(old));
  }
}

// The contact buffer answers for every enemy the encounter can hold, and
// Overture towers that stand before the freeze get lists of the plan's size.
void Scene::prepareHeroTowerCapacity() {
  const auto ids = static_cast<std::size_t>(std::max<std::int64_t>(
      {capacityPlan.Enemies, capacityPlan.QueryResults, 0}));
  if (heroQueryBuf.capacity() < ids)
    heroQueryBuf.reserve(ids);
  prepareOvertureOrbitalCapacity(*this, capacityPlan.OrbitalProjectiles);
  adagioFrostReserve.reserve(ids);
}

std::int64_t Scene::overtureOrbitalListSize() const {
  return capacityPlan.OrbitalProjectiles >= 1 ? capacityPlan.OrbitalProjectiles
                                              : kDefaultOrbitalListSize;
}

bool Scene::ensureOvertureOrbitalBuffer(Tower *t) {
  if (t == nullptr)
    return false;
  orbitalList &list = t->HeroOrbitProjectiles;
  const std::int64_t n = overtureOrbitalListSize();
  const auto want = static_cast<std::size_t>(n);
  if (list.capacity() >= want)
    return true;
  if (!list.empty()) {
    // A frozen plan keeps the smaller list; its orbitals still fly.
    if (!capacityFrozen)
      growKeeping(list, n);
    return true;
  }
  std::vector<orbitalList> &pool = bufferPool();
  if (!pool.empty()) {
    orbitalList taken = std::move(pool.back());
    pool.pop_back();
    if (taken.capacity() >= want) {
      list = std::move(taken);
      return true;
    }
    if (capacityFrozen) {
      pool.push_back(std::move(taken));
      return false;
    }
  }
  if (capacityFrozen)
    return false;
  orbitalList fresh;
  fresh.reserve(want);
  list = std::move(fresh);
  return true;
}

bool Scene::admitOrbitalGroup(Tower *t, std::int64_t n, std::int64_t k) {
  const bool admitted = [&] {
    if (n < 0 || k < 0)
      return false;
    if (n == 0 && k == 0)
      return true;
    if (t == nullptr)
      return false;
    const orbitalList &list = t->HeroOrbitProjectiles;
    std::int64_t limit = overtureOrbitalListSize();
    if (capacityFrozen)
      limit = std::min(limit, static_cast<std::int64_t>(list.capacity()));
    if (n > limit - static_cast<std::int64_t>(list.size()))
      return false;
    if (!capacityFrozen)
      return true;
    return n <= static_cast<std::int64_t>(orbitalRecordPool().size()) &&
           k <= static_cast<std::int64_t>(hitSetPool().size());
  }();
  if (!admitted)
    combat.admission.countRefusal();
  return admitted;
}

} // namespace lq::gameplay
