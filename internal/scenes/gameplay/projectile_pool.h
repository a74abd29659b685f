// The process-wide free lists of shot records and hit sets, and the rule
// that bounds how many shots an encounter may hold while its capacity is
// frozen. Pools and admission are touched only by the game thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "internal/scenes/gameplay/projectile.h"

namespace lq::gameplay {

inline constexpr std::int64_t kProjectilePoolKeep = 4000;
inline constexpr std::int64_t kHitSetPoolKeep = 4032;
inline constexpr std::int64_t kDefaultProjectileLimit = 4000;

// Blank shot records for reuse. Records it hands out belong to the lists
// that hold them until they are released back.
class ProjectilePool {
 public:
  ~ProjectilePool();
  // A blank record: the last pooled one, or a new one when none is left.
  Projectile* Take();
  // Clears the record and keeps it while fewer than 4000 are pooled;
  // beyond that it is freed.
  void Release(Projectile* p);
  // Makes records until n are pooled (encounter entry).
  void Fill(std::int64_t n);
  std::int64_t Size() const { return static_cast<std::int64_t>(free_.size()); }

 private:
  std::vector<Projectile*> free_;
};

// Empty hit sets for reuse.
class HitSetPool {
 public:
  ~HitSetPool();
  HitSet* Take();
  // Empties the set and keeps it when it held at most 128 enemies and fewer
  // than 4032 sets are pooled; otherwise it is freed.
  void Release(HitSet* set);
  void Fill(std::int64_t n);
  std::int64_t Size() const { return static_cast<std::int64_t>(free_.size()); }

 private:
  std::vector<HitSet*> free_;
};

ProjectilePool& projectilePool();
HitSetPool& hitSetPool();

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
