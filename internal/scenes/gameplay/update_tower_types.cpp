// Standard firing: a projectile tower faces its target and fires a volley
// when its cooldown has run out; a volley becomes one or more shots carrying
// the tower's damage and payloads.
#include <array>
#include <cmath>
#include <numbers>

#include "base/detmath.h"
#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/tower_logic.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr std::int64_t kMaxBaseShots = 8;
constexpr TowerMode kModeSpray{1};
constexpr TowerMode kModeCarpet{2};
constexpr TowerMode kModePlague{9};
constexpr TowerMode kModeAcidCloud{11};
constexpr TowerMode kModeAutoRifle{12};
constexpr TowerMode kModeDenseMass{28};
constexpr TowerMode kModeTidalLock{29};
constexpr double kMaxSplashRadius = 240;

bool neverTriggers(std::string_view id) {
  return id == "beam" || id == "tesla" || id == "nexus" || id == "disruptor" || id == "tempo" ||
         id == "prism" || id == "drone" || id == "sentinel" || id == "hero_crescendo";
}

std::int64_t baseShots(const Tower* t) {
  std::int64_t b = std::max<std::int64_t>(1, t->BurstCount);
  if (t->MutSplitShot) b = std::max<std::int64_t>(b, 2);
  return b;
}

std::int64_t volleyPierce(const Tower* t) {
  if (t->Def->ID == "gravity") return 99;
  return t->Pierce;
}

std::int64_t volleyChain(const Tower* t) {
  std::int64_t chain = t->ChainCount;
  if (t->SynergySplashChainBounce && t->Def->SplashRadius > 0) ++chain;
  if (t->PulseChainWindow > 0) chain += t->SynergyPulseChainBonus;
  return chain;
}

// What the largest volley of a tower needs: shot records and hit sets.
struct volleyNeeds {
  std::int64_t projectiles = 0;
  std::int64_t hitSets = 0;
  bool ok = false;
};

volleyNeeds maximumTowerProjectileTrigger(const Tower* t) {
  if (t == nullptr || t->Def == nullptr || t->Target == nullptr || t->Target->Dead ||
      neverTriggers(t->Def->ID)) {
    return {};
  }
  const std::int64_t b = baseShots(t);
  if (b > kMaxBaseShots) return {};
  const bool tracks = volleyPierce(t) > 0 || volleyChain(t) > 0;
  return {t->CorruptionEffect == kCorruptionEchoFire ? 2 * b : b, tracks ? b : 0, true};
}

geom::Vec2 unitFromAngle(double a) {
  return {base::detmath::Cos(a), base::detmath::Sin(a)};
}

void setHeading(Projectile* p, double angle) {
  p->Angle = angle;
  p->Vel = unitFromAngle(angle).Scale(p->Speed);
}

}  // namespace

void Combat::fireTowerStandardBookkeeping(Tower* t, double dt) {
  if (t->Target == nullptr) t->IdleTime += dt;
}

void Combat::fireStandardProjectile(Tower* t, std::int64_t index, std::uint32_t tick) {
  if (t->Def->ID == "hero_overture") return;
  if (t->Target != nullptr) {
    t->Rotation = base::detmath::Atan2(t->Target->Pos.Y - t->Pos.Y, t->Target->Pos.X - t->Pos.X);
  }
  if (t->Target == nullptr || t->CoolDown > 0) return;
  double rate = t->FireRate * t->DrainMult;
  if (t->ActiveMode == TowerMode{7} || t->ActiveMode == TowerMode{8}) {
    rate *= 2 * t->MinigunSpinup + 1;
  }
  if (!(rate > 0) || !std::isfinite(rate)) {
    t->CoolDown = 0.1;
    return;
  }
  t->CoolDown = 1 / rate;
  if (t->CorruptionEffect == kCorruptionStutter) t->CoolDown *= corruptionStutterMod(t);
  t->LastFireAngle = t->Rotation;
  if (world.feedback != nullptr) world.feedback->spawnMuzzleEffect(*t);
  if (t->Def->ID == "pulse") t->ChargeProgress = 0;
  if (t->ActiveMode == kModeAutoRifle) {
    fireProjectileGroup(t, 3);
  } else {
    fireProjectileTrigger(t, false);
  }
  const data::TargetMode mode = t->EffectiveTargetMode();
  const bool periodic = corruptionActive(t, kCorruptionTargetingGlitch) ||
                        mode == data::TargetMode::First || mode == data::TargetMode::Last ||
                        mode == data::TargetMode::Fastest;
  if (periodic && (static_cast<std::uint64_t>(index) + tick) % 3 == 0) {
    t->Target = findCorruptionAwareTarget(t, queryResults);
    if (t->Target != nullptr) t->TargetGeneration = t->Target->Generation;
  }
}

void Combat::fireProjectileGroup(Tower* t, std::int64_t n) {
  const volleyNeeds need = maximumTowerProjectileTrigger(t);
  if (n <= 0 || !need.ok) return;
  ensureProjectileAdmission();
  if (need.projectiles > admission.projectileAdmissionLimit / n) {
    admission.countRefusal();
    return;
  }
  const std::int64_t reserved = n * need.projectiles;
  if (!admitProjectileGroup(reserved, n * need.hitSets)) return;
  const auto freePlaces = static_cast<std::int64_t>(projectiles.capacity() - projectiles.size());
  if (capacityFrozen && freePlaces < reserved) {
    admission.handBack(reserved);
    admission.countRefusal();
    return;
  }
  std::int64_t fired = 0;
  for (std::int64_t i = 0; i < n; ++i) fired += fireProjectileTrigger(t, true);
  if (capacityFrozen) admission.handBack(reserved - fired);
}

std::int64_t Combat::fireProjectileTrigger(Tower* t, bool admitted) {
  if (t == nullptr || t->Def == nullptr || t->Target == nullptr || t->Target->Dead) return 0;
  const data::TowerDef& def = *t->Def;
  if (neverTriggers(def.ID)) return 0;
  Enemy* target = t->Target;
  const geom::Vec2 d = target->Pos.Sub(t->Pos).Normalize();
  const double speed = t->SkillProjSpeedMult * def.ProjectileSpeed;

  double poison = intPow(def.DamageUpgrade, t->Level) * def.PoisonDamage * t->DamageMult *
                  t->SkillPoisonMult;
  if (def.ID == "poison") {
    if (t->UltActive) poison *= 3;
    if (t->XPLevel == 3) poison *= 1.25;
    if (t->XPLevel >= 4) poison *= 1.5;
  }
  const double poisonDur = t->SkillPoisonDurMult * def.PoisonDuration;
  const double slow = t->SkillSlowMult * def.SlowAmount * t->ModeSlowAmountMult;
  const double slowDur = t->SkillSlowDurMult * def.SlowDuration * t->SynergySlowDurMult;
  double splash = t->SkillSplashMult * def.SplashRadius * t->ModeSplashMult * t->SynergySplashMult *
                  WorldScale();
  if (def.ID == "splash") {
    if (t->XPLevel == 3) splash *= 1.25;
    if (t->XPLevel >= 4) splash *= 1.5;
  }
  splash = std::min(splash, kMaxSplashRadius);

  const std::int64_t b = baseShots(t);
  if (b > kMaxBaseShots) {
    admission.countRefusal();
    return 0;
  }
  // Every draw of the volley first, in one fixed order.
  std::array<double, kMaxBaseShots> missileJitter{}, drift{}, echo{};
  for (std::int64_t i = 0; i < b; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (def.ID == "missile") missileJitter[k] = world.simRNG->Float64();
    if (t->CorruptionEffect == kCorruptionDrift) drift[k] = world.simRNG->Float64();
    if (t->CorruptionEffect == kCorruptionEchoFire) echo[k] = world.simRNG->Float64();
  }
  const std::int64_t pierce = volleyPierce(t);
  const std::int64_t chain = volleyChain(t);
  const bool tracks = pierce > 0 || chain > 0;
  const std::int64_t total = t->CorruptionEffect == kCorruptionEchoFire ? 2 * b : b;
  if (!admitted) {
    if (!admitProjectileGroup(total, tracks ? b : 0)) return 0;
    const auto freePlaces = static_cast<std::int64_t>(projectiles.capacity() - projectiles.size());
    if (capacityFrozen && freePlaces < total) {
      admission.handBack(total);
      admission.countRefusal();
      return 0;
    }
  }

  t->IdleTime = 0;
  double alpha = 1.0;
  if (t->AlphaStrikeNext) {
    t->AlphaStrikeNext = false;
    alpha = 3.0;
  }
  const double baseAngle = base::detmath::Atan2(d.Y, d.X);
  const double step = t->ActiveMode == kModeCarpet ? 0.35 : 0.05;
  for (std::int64_t i = 0; i < b; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double angle =
        b < 2 ? baseAngle : baseAngle + step * (static_cast<double>(i) - static_cast<double>(b - 1) * 0.5);
    Projectile* p = takeProjectile();
    p->Pos = def.Shape == 15 ? t->Pos.Add(d.Scale(1.1 * def.Size)) : t->Pos;
    p->Speed = speed;
    setHeading(p, angle);
    double dmg = t->ARIABoostDamage * t->Damage * t->DrainMult * alpha;
    if (t->TempoDamageBuff > 0) dmg *= 1.08;
    if (t->SynergyPlusExtinctionBuff > 0) dmg *= t->SynergyPlusExtinctionBuff;
    if (t->OverwatchNextShot) {
      t->OverwatchNextShot = false;
      dmg *= t->OverwatchDmgMult;
    }
    if (b > 1 && t->BurstDamageMult > 0 && t->BurstDamageMult < 1) dmg *= t->BurstDamageMult;
    if (def.ID == "rapid" && t->XPLevel >= 3) {
      ++t->XPPerkShotCounter;
      if (t->XPLevel == 3 && t->XPPerkShotCounter > 4) {
        dmg *= 2;
        t->XPPerkShotCounter = 0;
      } else if (t->XPLevel >= 4 && t->XPPerkShotCounter > 2) {
        dmg *= 2.5;
        t->XPPerkShotCounter = 0;
      }
    }
    p->Damage = dmg;
    p->SplashRadius = splash;
    p->SlowAmount = slow;
    p->SlowDuration = slowDur;
    p->PoisonDamage = poison;
    p->PoisonDuration = poisonDur;
    p->BurnDamage = def.BurnDamage;
    p->BurnDuration = def.BurnDuration;
    p->PoisonSpreads = t->ActiveMode == kModePlague;
    p->CreatesCloud = t->ActiveMode == kModeAcidCloud;
    p->Target = target;
    p->TargetGeneration = target->Generation;
    p->SuppressCompetitiveRewards = target->SuppressCompetitiveRewards;
    p->TowerDef = &def;
    p->SourceTower = t;
    p->GroundFirePenalty =
        world.gameMode == kModeRoguelike && !def.CanTargetFlying && !t->SynergyCanTargetFlying;
    p->Pierce = pierce;
    p->ChainCount = chain;
    p->CritChance = t->SynergyCritBonus + t->CritChance;
    if (t->PulseCritWindow > 0) p->CritChance += t->SynergyPulseCritBonus;
    if (def.ID == "sniper" && t->SynergyPlusHunterKillerCrit && target->DroneSpotted) {
      p->CritChance = 1.0;
    }
    p->CritMultiplier = t->CritMultiplier;
    p->ExecuteThreshold = t->ExecuteThreshold;
    p->ArmorPiercing = t->ArmorPiercing;
    p->ShatterBonus = t->ShatterBonus;
    p->ShrapnelBonus = t->ShrapnelBonus;
    p->SynergyMiniPoison = t->SynergyMiniPoison;
    p->ArmorShred = t->SynergyArmorShred + t->ArmorShred;
    if (tracks) p->HitEnemies = takeHitSet();
    p->Homing = def.Homing;
    p->HomingSpeed = def.HomingSpeed;

    if (def.ID == "slowing") {
      if (t->XPLevel == 3) p->AppliesPermafrost = 1.15;
      if (t->XPLevel >= 4) p->AppliesPermafrost = 1.25;
    } else if (def.ID == "gravity") {
      p->IsGravitySingularity = true;
      p->GravityScale = 1.0;
      double push = t->GravityPushbackDist;
      if (t->SynergyGravitySupercharge && t->NexusDamageBuff > 1.0) push *= 2;
      if (t->SynergyPlusGravityBoost > 0) push *= 1 + t->SynergyPlusGravityBoost;
      if (t->SynergyPlusOrbitalStrikeTimer > 0) push *= 1.2;
      p->GravityPushback = push;
      p->GravitySlowAmt = t->GravityBaseSlowAmt;
      p->GravitySlowDecay = t->GravitySlowDecay;
      p->GravitySlowDur = t->GravityBaseSlowDur;
      p->Pierce = 99;
      if (t->ActiveMode == kModeDenseMass) p->GravityPushback *= 2;
      if (t->ActiveMode == kModeTidalLock) {
        p->GravityPushback = 0;
        p->GravitySlowAmt = 0.8;
        p->GravitySlowDecay = 0;
      }
      if (t->UltActive) {
        p->GravityScale = 2.0;
        p->GravitySlowAmt = 0.8;
        p->GravitySlowDecay = 0;
        p->GravitySlowDur = 4.0;
      }
    } else if (def.ID == "missile") {
      p->IsMissile = true;
      p->Trail.fill(t->Pos);
      const double launch = (missileJitter[k] - 0.5) * 0.3 - std::numbers::pi / 2;
      p->Speed = 0.7 * speed;
      setHeading(p, launch);
    } else if (def.ID == "rapid" && t->ActiveMode == kModeSpray) {
      p->IsSpray = true;
    }
    if (t->CorruptionTimer > 0) {
      if (t->CorruptionEffect == kCorruptionDrift) {
        setHeading(p, p->Angle + (2 * drift[k] - 1) * 0.26);
        p->Homing = false;
      } else if (t->CorruptionEffect == kCorruptionSplitFire) {
        p->SplitOnImpact = true;
        p->SplitDamageMult = 0.5;
      } else if (t->CorruptionEffect == kCorruptionElementShift) {
        if (t->CorruptElementType == "poison") {
          p->PoisonDamage = 0.2 * p->Damage;
          p->PoisonDuration = 3.0;
        } else if (t->CorruptElementType == "splash") {
          p->SplashRadius = std::max(p->SplashRadius, 45 * WorldScale());
        } else if (t->CorruptElementType == "slowing") {
          p->SlowAmount = 0.3;
          p->SlowDuration = 1.5;
        }
      }
    }
    projectiles.push_back(p);
    ++projectilesSpawnedThisFrame;
    if (t->CorruptionEffect == kCorruptionEchoFire) {
      Projectile* ghost = takeProjectile();
      *ghost = *p;
      ghost->HitEnemies = nullptr;
      ghost->IsGhostProjectile = true;
      ghost->Damage = 0;
      setHeading(ghost, p->Angle + (2 * echo[k] - 1) * 0.15);
      projectiles.push_back(ghost);
      ++projectilesSpawnedThisFrame;
    }
  }
  return total;
}

}  // namespace lq::gameplay
