// One shot on the battlefield, the enemies a piercing or chaining shot has
// already struck, and the per-shot result a projectile worker hands back to
// the game thread.
//
// Records and hit sets come from pools (see projectile_pool.h) and are
// cleared to their zero state before they go back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "internal/data/towers.h"
#include "internal/data/types.h"
#include "internal/geom/geom.h"

namespace lq::gameplay {

struct Enemy;
struct Tower;

// The enemies one shot has struck. Room for kHitSetRoom members is reserved
// when the set is made, so a set that stays within it never allocates.
class HitSet {
 public:
  static constexpr std::size_t kHitSetRoom = 128;

  HitSet() { members_.reserve(kHitSetRoom); }

  bool Contains(const Enemy* e) const {
    for (const Enemy* m : members_) {
      if (m == e) return true;
    }
    return false;
  }
  void Add(const Enemy* e) {
    if (!Contains(e)) members_.push_back(e);
  }
  void Clear() { members_.clear(); }
  std::size_t Size() const { return members_.size(); }

 private:
  std::vector<const Enemy*> members_;
};

inline constexpr std::size_t kProjectileTrailLength = 8;

// On cache lines of its own: workers move neighbouring shots at once.
struct alignas(64) Projectile {
  geom::Vec2 Pos;
  geom::Vec2 PrevPos;  // position before the last move, for drawing between ticks
  bool HasPrevPos = false;
  geom::Vec2 Vel;
  double Damage = 0;
  double SplashRadius = 0;  // 0: single target
  double SlowAmount = 0;
  double SlowDuration = 0;
  double PoisonDamage = 0;
  double PoisonDuration = 0;
  double BurnDamage = 0;
  double BurnDuration = 0;
  bool PoisonSpreads = false;
  bool CreatesCloud = false;
  double AppliesPermafrost = 0;
  Enemy* Target = nullptr;
  std::uint64_t TargetGeneration = 0;  // the target counts only while its Generation matches
  bool SuppressCompetitiveRewards = false;
  const data::TowerDef* TowerDef = nullptr;  // absent: the record is dead
  Tower* SourceTower = nullptr;
  std::int64_t Pierce = 0;
  std::int64_t ChainCount = 0;
  double CritChance = 0;
  double CritMultiplier = 0;
  double ExecuteThreshold = 0;
  double ArmorPiercing = 0;
  double ArmorShred = 0;
  double ShatterBonus = 0;
  double ShrapnelBonus = 0;
  bool SynergyMiniPoison = false;
  HitSet* HitEnemies = nullptr;  // only for piercing or chaining shots
  bool Homing = false;
  double HomingSpeed = 0;
  double Speed = 0;
  bool IsSpray = false;
  bool IsMissile = false;
  double Angle = 0;
  double FlightTime = 0;
  std::array<geom::Vec2, kProjectileTrailLength> Trail{};
  std::int64_t TrailIndex = 0;
  double TrailTimer = 0;
  bool IsClusterMini = false;
  bool IsGravitySingularity = false;
  double GravityPushback = 0;
  double GravitySlowAmt = 0;
  double GravitySlowDecay = 0;
  double GravitySlowDur = 0;
  bool GravityFirstHit = false;
  double GravityScale = 0;
  bool IsGhostProjectile = false;
  bool SplitOnImpact = false;
  double SplitDamageMult = 0;
  bool PrismModified = false;
  double PrismDamageBoost = 0;
  std::int64_t PrismExtraPierce = 0;
  std::int64_t PrismExtraChain = 0;
  double PrismSpeedBoost = 0;
  double PrismShieldMult = 0;
  bool PrismSplit = false;
  double PrismSplitDmgMult = 0;
  data::RGBA PrismColor;
  std::int64_t PrismMiniExplosions = 0;
  bool GroundFirePenalty = false;
  bool IsShrapnel = false;
  bool IsBarrageMissile = false;
  geom::Vec2 BarrageStartPos;
  geom::Vec2 BarrageTargetPos;
  double BarrageArcOffset = 0;
  double BarrageFlightTime = 0;
  double BarrageFlightDuration = 0;
  double MPSyncPosX = 0;
  double MPSyncPosY = 0;
  bool StasisFrozen = false;  // held in place: neither moves nor collides
  double StasisTimer = 0;
  bool OrphanDecided = false;
  bool OrphanFlyOnly = false;
};

// What a projectile worker found for the shot at one index; the game thread
// applies it.
struct ProjectileHitResult {
  Projectile* projectile = nullptr;
  bool Hit = false;
  bool OffScreen = false;  // to be removed
  geom::Vec2 HitPos;
  Enemy* HitEnemy = nullptr;
  double Damage = 0;
  bool IsCrit = false;
  double CritRoll = 0;  // drawn by the game thread before the workers start
  bool IsBarrageImpact = false;
  // The enemies a splash at HitPos may reach, listed by the worker in its
  // slot's victim list: VictimCount ids from VictimStart; VictimSlot -1
  // when nothing was listed.
  std::int8_t VictimSlot = -1;
  std::uint32_t VictimStart = 0;
  std::uint32_t VictimCount = 0;
};

// The collision radius of a shot: its definition's projectile size, grown by
// a gravity singularity's scale above 1; 0 without a shot or definition.
double projectileCollisionSize(const Projectile* p);

}  // namespace lq::gameplay
