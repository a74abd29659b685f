// The Overture hero's orbitals and where they are kept. An orbital circles
// its hero in a slot, is launched at an enemy, homes in, hits and may chain
// on; its record, its hit set and the hero's list of orbitals all come from
// process-wide pools warmed at stage entry, so an armed encounter forms and
// launches orbitals without allocating. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/free_list.h"

namespace lq::gameplay {

struct Enemy;
struct Tower;
class HitSet;
class Scene;

struct OrbitalProjectile {
  std::int64_t SlotIndex = 0; // orbit slot while orbiting; 0 after a chain
  double Age = 0;             // seconds spent orbiting
  bool Launched = false;
  bool Dead = false; // removed at the end of the tick
  Enemy *Target = nullptr;
  std::uint64_t TargetGen =
      0; // the target counts only while its Generation matches
  geom::Vec2 Pos;
  geom::Vec2
      PrevPos; // position at the previous tick, for drawing between ticks
  bool HasPrevPos = false;
  geom::Vec2 Vel;
  double Angle = 0;
  double Damage = 0;
  double Speed = 0;
  std::int64_t ChainCount = 0;
  HitSet *HitEnemies = nullptr; // a pooled set once launched
};

// Companion orbitals a launch adds (roguelike relics): how many, and whether
// one is a mirrored shot turned by the offset.
struct overtureCompanionPlan {
  std::int64_t count = 0;
  bool mirror = false;
  double mirrorOffset = 0;
};

// Records kept for reuse: a released record goes back while fewer than this
// many wait.
inline constexpr std::size_t kOrbitalRecordPoolKeep = 32;
// A hero's list of orbitals is this long when the plan names no size.
inline constexpr std::int64_t kDefaultOrbitalListSize = 32;

// The process-wide free list of cleared orbital records.
FreeList<OrbitalProjectile> &orbitalRecordPool();
// A cleared record: a pooled one, or a new one when the pool is empty.
OrbitalProjectile *takeOrbitalRecord();
// Returns the record's hit set to the shared pool, clears the record and
// pools it (a full pool frees it).
void releaseOrbital(OrbitalProjectile *o);

// Lists waiting in the buffer pool, and the orbitals they have room for
// together (for tests and the capacity watchdog).
std::size_t overtureOrbitalBufferPoolSize();
std::int64_t overtureOrbitalBufferPoolCapacity();
// Warms the buffer pool for lists of n orbitals; n below 1 does nothing.
void prepareOvertureOrbitalBufferPool(std::int64_t n);
// Gives every Overture tower already in the scene room for n orbitals,
// keeping what it holds.
void prepareOvertureOrbitalCapacity(Scene &scene, std::int64_t n);
// Releases the tower's orbitals and detaches its list, keeping one list of
// a useful size for the next hero. Null does nothing.
void returnOvertureOrbitalBuffer(Tower *t);

// The radius of the contact query around an orbital: the largest enemy body
// of the catalogue's kinds plus the contact margin and a safety margin.
// Computed once per process.
double overtureCollisionQueryRadius();

} // namespace lq::gameplay
