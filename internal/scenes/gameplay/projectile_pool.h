// The process-wide free lists of shot records and hit sets, and the rule
// that bounds how many shots an encounter may hold while its capacity is
// frozen. Pools and admission are touched only by the game thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "internal/scenes/gameplay/free_list.h"
#include "internal/scenes/gameplay/projectile.h"

namespace lq::gameplay {

inline constexpr std::size_t kProjectilePoolKeep = 4000;
inline constexpr std::size_t kHitSetPoolKeep = 4032;
inline constexpr std::int64_t kDefaultProjectileLimit = 4000;

// The process-wide free lists of shot records (4000 kept) and hit sets
// (4032 kept).
FreeList<Projectile>& projectilePool();
FreeList<HitSet>& hitSetPool();

// A blank record: a pooled one, or a new one when the pool is empty.
Projectile* takeProjectile();
// Clears the record and pools it (a full pool frees it).
void giveProjectile(Projectile* p);
// An empty hit set: a pooled one, or a new one with room for 128 enemies.
HitSet* takeHitSet();
// Empties the set and pools it; a set that outgrew its room is freed.
void giveHitSet(HitSet* set);

// How many shots the encounter may hold. One rule for every machine: the
// limit follows from the plan and the reserved lists alone, never from the
// number of worker slots, so the same encounter admits the same shots
// everywhere.
struct ProjectileAdmission {
  std::int64_t projectileAdmissionLimit = kDefaultProjectileLimit;
  std::int64_t projectileAdmissionUsed = 0;  // admitted shots that still hold a place
  std::int64_t projCapFizzlesFrame = 0;      // refusals counted for the frame

  // What the rule reads of the encounter.
  struct Inputs {
    bool capacityFrozen = false;
    std::int64_t planProjectiles = 0;
    std::int64_t projectilesLen = 0;
    std::int64_t projectilesCap = 0;
    std::int64_t aliveLen = 0;
    std::int64_t aliveCap = 0;
  };

  void ensure(const Inputs& in);
  // Reserves room for n shots and hitSets hit sets; false means the group
  // must not be spawned (and one refusal was counted).
  bool admitGroup(std::int64_t n, std::int64_t hitSets, const Inputs& in);
  // Hands back places reserved but not used.
  void handBack(std::int64_t n);
  void countRefusal() { ++projCapFizzlesFrame; }
};

}  // namespace lq::gameplay
