// The process-wide pools of enemies and display objects, shared by every
// encounter: stage entry fills them to the capacity plan, play takes and
// gives back, stage exit trims them. Game thread only. Shots, hit sets and
// clouds are pooled with the towers (projectile_pool.h, poison_cloud.h).
#pragma once

#include <cstddef>
#include <vector>

#include "internal/scenes/gameplay/capacity_plan.h"
#include "internal/scenes/gameplay/effects.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/free_list.h"

namespace lq::gameplay {

// Return limits (and trim sizes) of the free lists.
inline constexpr std::size_t kEnemyPoolLimit = 8192;
inline constexpr std::size_t kDamageNumberPoolLimit = 512;
inline constexpr std::size_t kImpactEffectPoolLimit = 512;

FreeList<Enemy>& enemyFreeList();
FreeList<DamageNumber>& damageNumberFreeList();
FreeList<ImpactEffect>& impactEffectFreeList();

// A record with a new generation stamp, from the pool or new. Never refuses:
// callers that must respect the capacity freeze check admission first.
Enemy* getEnemy();
// Resets the record and pools it; null is ignored.
void returnEnemy(Enemy* e);

// Fills every free list to the plan.
void prewarmGameplayObjectPools(const EncounterCapacityPlan& plan);
// Cuts every free list back to its trim size.
void trimGameplayObjectPools();

// Acquiring a display object: the plan's cap while frozen (the default cap
// before, or when the plan has none); refused at the cap, and refused
// instead of allocating while frozen.
template <typename T>
T* acquirePooled(std::vector<T*>& live, FreeList<T>& pool, bool frozen, std::int64_t planned,
                 std::size_t defaultCap) {
  const std::size_t limit = frozen && planned > 0 ? static_cast<std::size_t>(planned) : defaultCap;
  if (live.size() >= limit) return nullptr;
  if (frozen && (live.size() >= live.capacity() || pool.empty())) return nullptr;
  if (pool.empty()) return new T();
  return pool.Take();
}

}  // namespace lq::gameplay
