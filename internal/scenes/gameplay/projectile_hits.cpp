// What a hit does: the critical roll and the hit-wide factors, then a
// direct hit through the damage pipeline with its payloads, or a splash over
// every enemy in the radius, then the shot's own fate: pierce on, chain to
// the nearest unhit enemy, split, or end. Game thread only, in shot order.
#include <cmath>
#include <numbers>

#include "base/detmath.h"
#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/hero_adagio.h"
#include "internal/scenes/gameplay/tower_logic.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kGroundFireDefault = 0.3;
constexpr double kChainReach = 200;
constexpr double kClusterReach = 150;
constexpr std::int64_t kMaxBurnStacks = 5;
constexpr std::size_t kPierceAchievementHits = 5;
constexpr std::int64_t kShockwaveKills = 8;

bool isAlive(const Enemy* e) { return e != nullptr && !e->Dead; }

// A boss's shield or invulnerability turns a hit's damage to nothing. Such a
// hit does not enter the enemy's damage pipeline, whose floor of one point
// (and the slow and poison riding on it) is for hits that land.
bool stoppedByBoss(double before, double after) { return before > 0 && after <= 0; }

}  // namespace

std::pair<double, double> Combat::bossDamage(Enemy* e, double dmg, geom::Vec2 from,
                                             std::string_view towerID) const {
  if (!world.calculateBossDamage) return {dmg, 0};
  return world.calculateBossDamage(e, dmg, from, towerID);
}

void Combat::creditDamage(Tower* source, Enemy* e, double dealt) {
  if (source == nullptr) return;
  e->TrackDamageSource(source, dealt);
}

void Combat::resolveHit(Projectile* p, Enemy* e, geom::Vec2 hitPos,
                        std::optional<std::span<const std::int64_t>> victims) {
  double dmg = p->Damage;
  bool crit = false;
  Tower* src = p->SourceTower;
  if (src != nullptr && src->SynergyPlusCritChainTimer > 0 && p->CritMultiplier > 0) {
    src->SynergyPlusCritChainTimer = 0;
    dmg *= p->CritMultiplier;
    crit = true;
  } else if (p->CritChance > 0 && world.simRNG->Float64() < p->CritChance) {
    crit = true;
    dmg = p->CritMultiplier * dmg;
  }
  if (src != nullptr) dmg *= musicFactor(src);

  if (p->SplashRadius > 0) {
    splashHit(p, hitPos, dmg, crit, victims);
  } else {
    directHit(p, e, dmg, crit);
  }

  // The common tail.
  if (crit && world.feedback != nullptr) world.feedback->spawnParticleBurst(hitPos.X, hitPos.Y, p->TowerDef->Color, 8);
  if (crit && src != nullptr && src->SynergyPlusCritChain && world.synergyHooks != nullptr) {
    world.synergyHooks->grantCritChainToPartner(*src);
  }
  heroAdagioOnHit(src, e);
  recordProjectileHit(p, e);
  if (p->IsMissile && src != nullptr && src->XPLevel > 2 && !p->IsClusterMini) {
    spawnClusterMissiles(p, hitPos);
  }
  if (p->SplitOnImpact) spawnSplitProjectiles(p, hitPos, false);
  if (p->PrismSplit) spawnSplitProjectiles(p, hitPos, true);
  if (p->Pierce >= 1) {
    --p->Pierce;
    if (world.achievements != nullptr && p->HitEnemies != nullptr &&
        p->HitEnemies->Size() >= kPierceAchievementHits) {
      world.achievements->Unlock("pierce_the_veil");
    }
    carryOver(p);
  } else if (p->ChainCount >= 1) {
    handleChainProjectile(p, e);
  } else {
    if (p->IsGravitySingularity && src != nullptr && src->SynergyLeaveFrostField) {
      spawnFrostField(p->Pos.X, p->Pos.Y, src);
    }
    releaseProjectile(p);
  }
}

void Combat::directHit(Projectile* p, Enemy* e, double dmg, bool crit) {
  Tower* src = p->SourceTower;
  if (p->GroundFirePenalty && e->Def->IsFlying) dmg *= kGroundFireDefault;
  if (e->SlowTimer > 0 && p->ShatterBonus > 0) dmg *= 1 + p->ShatterBonus;
  if (src != nullptr && src->MutExecutionerBonus > 0 && e->Health / e->MaxHealth <= 0.2) {
    dmg *= 1 + src->MutExecutionerBonus;
  }
  double bossPierce = 0;
  const double offered = dmg;
  std::tie(dmg, bossPierce) = bossDamage(e, dmg, p->Pos, p->TowerDef->ID);
  const bool stopped = stoppedByBoss(offered, dmg);
  if (p->ArmorShred > 0) e->Armor = std::max(0.0, e->Armor - p->ArmorShred);
  if (p->ExecuteThreshold > 0 && e->Health / e->MaxHealth <= p->ExecuteThreshold) {
    dmg = e->Shield + e->Health + 1;
    crit = true;
  }
  if (e->SentinelPinned && src != nullptr && src->SynergySentinelPinVuln > 0) {
    dmg *= 1 + src->SynergySentinelPinVuln;
  }
  if (src != nullptr && src->SynergyPlusFlyingDmgBoost > 0 && e->Def->IsFlying) {
    dmg *= 1 + src->SynergyPlusFlyingDmgBoost;
  }
  const double pierce = std::max(p->ArmorPiercing, bossPierce);
  const bool prismBreak = p->PrismShieldMult > 0 && e->Shield > 0;
  if (prismBreak) {
    e->ShieldDisrupted = true;
    e->ShieldDisruptTimer = 0.1;
  }
  const double dealt =
      stopped ? 0
              : e->TakeDamage(dmg, p->SlowAmount, p->SlowDuration, p->PoisonDamage, p->PoisonDuration, pierce).first;
  if (prismBreak && e->ShieldDisruptTimer <= 0.1) {
    e->ShieldDisrupted = false;
    e->ShieldDisruptTimer = 0;
  }
  if (p->BurnDamage > 0 && p->BurnDuration > 0) {
    e->BurnDamage = std::max(e->BurnDamage, p->BurnDamage);
    e->BurnTimer = std::max(e->BurnTimer, p->BurnDuration);
    if (e->BurnStacks < kMaxBurnStacks) ++e->BurnStacks;
    e->BurnSourceTower = src;
  }
  if (p->AppliesPermafrost > 0 && p->SlowAmount > 0) e->PermafrostMult = p->AppliesPermafrost;
  if (p->SlowAmount > 0 && src != nullptr && src->SynergyPushback > 0 && isAlive(e)) {
    pushBack(e, src->SynergyPushback);
  }
  const std::string_view id = p->TowerDef->ID;
  if (id == "sniper" && src != nullptr) {
    if (src->XPLevel == 3) {
      e->MarkedMult = 1.2;
      e->MarkedTimer = 3;
    } else if (src->XPLevel >= 4) {
      e->MarkedMult = 1.3;
      e->MarkedTimer = 5;
    }
  }
  if (isAlive(e) && src != nullptr && src->MutFrostSlow) {
    e->SlowAmount = std::max(e->SlowAmount, 0.15);
    e->SlowTimer = 1.0;
  }
  if (id == "disruptor" && src != nullptr) {
    e->VulnerabilityMult = 1 + src->DisruptVulnAmount;
    e->VulnerabilityTimer = src->DisruptVulnDuration;
    e->ShieldDisrupted = true;
    e->ShieldDisruptTimer = src->DisruptVulnDuration;
    e->Shield = std::max(0.0, e->Shield - src->DisruptShieldStrip);
    e->Armor = std::max(0.0, e->Armor - src->DisruptArmorReduce);
  }
  if (p->IsGravitySingularity && p->GravitySlowAmt > 0.05) {
    if (!p->GravityFirstHit) {
      pushBack(e, p->GravityPushback);
      p->GravityFirstHit = true;
    }
    if (p->GravitySlowAmt > e->SlowAmount || e->SlowTimer <= 0) e->SlowAmount = p->GravitySlowAmt;
    e->SlowTimer = p->GravitySlowDur;
    e->GravitySlowed = true;
    p->GravitySlowAmt = std::max(p->GravitySlowAmt - p->GravitySlowDecay, 0.05);
    if (src != nullptr && src->XPLevel == 3) {
      e->AccretionMult = 1.1;
      e->AccretionTimer = 3;
    } else if (src != nullptr && src->XPLevel >= 4) {
      e->AccretionMult = 1.15;
      e->AccretionTimer = 5;
    }
    ++p->Pierce;
  }
  if (p->PoisonDamage > 0 && src != nullptr) e->PoisonSourceTower = src;
  creditDamage(src, e, dealt);
  accumulateDamage(dealt);
  if (crit && src != nullptr && src->SynergyDisruptSplashCrit) {
    queryResults.clear();
    world.enemyGrid->QueryRadius(e->Pos.X, e->Pos.Y, scaleDist(60), queryResults);
    for (std::int64_t id2 : queryResults) {
      Enemy* v = enemyAt(id2);
      if (v == nullptr || v == e || v->Dead) continue;
      v->VulnerabilityMult = 1.2;
      v->VulnerabilityTimer = 2.0;
    }
  }
  if (p->PoisonSpreads && p->PoisonDamage > 0) e->PoisonSpreads = true;
  if (p->TowerDef->ID == "poison" && world.qualityLevel < 2 && world.feedback != nullptr) {
    world.feedback->spawnImpactEffect(e->Pos.X, e->Pos.Y, 18, p->TowerDef->Color, kImpactToxicPool, 0.5);
  }
  if (p->CreatesCloud && p->PoisonDamage > 0) {
    if (PoisonCloud* c = acquirePoisonCloud()) {
      *c = PoisonCloud{.Pos = e->Pos,
                       .Radius = scaleDist(50),
                       .PoisonDamage = p->PoisonDamage * 0.5,
                       .PoisonDur = p->PoisonDuration,
                       .Duration = 3.0,
                       .TickTimer = 0,
                       .Color = {50, 200, 50, 150},
                       .SourceTower = src};
      poisonClouds.push_back(c);
    }
  }
}

void Combat::splashHit(Projectile* p, geom::Vec2 at, double dmg, bool crit,
                       std::optional<std::span<const std::int64_t>> victims) {
  (void)crit;  // splash victims show no critical mark of their own
  Tower* src = p->SourceTower;
  const double r = p->SplashRadius;
  std::int64_t kills = 0;
  if (!victims) {
    queryResults.clear();
    world.enemyGrid->QueryRadius(at.X, at.Y, r, queryResults);
    victims = queryResults;
  }
  for (std::int64_t id : *victims) {
    if (!validCandidate(p, id)) continue;
    Enemy* v = enemyAt(id);
    if (v->Pos.DistanceSq(at) > r * r) continue;
    double d = (p->GroundFirePenalty && v->Def->IsFlying ? kGroundFireDefault : 1.0) * dmg;
    if (v->SlowTimer > 0 && p->ShatterBonus > 0) d *= 1 + p->ShatterBonus;
    d *= 1 + p->ShrapnelBonus;
    if (src != nullptr && src->MutExecutionerBonus > 0 && v->Health / v->MaxHealth <= 0.2) {
      d *= 1 + src->MutExecutionerBonus;
    }
    if (src != nullptr && src->SynergyPlusFlyingDmgBoost > 0 && v->Def->IsFlying) {
      d *= 1 + src->SynergyPlusFlyingDmgBoost;
    }
    double bossPierce = 0;
    const double offered = d;
    std::tie(d, bossPierce) = bossDamage(v, d, p->Pos, p->TowerDef->ID);
    if (p->ArmorShred > 0) v->Armor = std::max(0.0, v->Armor - p->ArmorShred);
    const double dealt =
        stoppedByBoss(offered, d)
            ? 0
            : v->TakeDamage(d, p->SlowAmount, p->SlowDuration, 0, 0, std::max(p->ArmorPiercing, bossPierce)).first;
    if (isAlive(v) && src != nullptr && src->MutFrostSlow) {
      v->SlowAmount = std::max(v->SlowAmount, 0.15);
      v->SlowTimer = 1.0;
    }
    if (p->SynergyMiniPoison && isAlive(v)) {
      v->PoisonDamage = std::max(v->PoisonDamage, 6.0);
      v->PoisonTimer = 2.0;
      if (src != nullptr) v->PoisonSourceTower = src;
    }
    kills += v->Dead;
    creditDamage(src, v, dealt);
    accumulateDamage(dealt);
    if (isAlive(v)) v->SplashHitTimer = 0.5;
    // Shrapnel never sets the splash synergies off again.
    if (isAlive(v) && src != nullptr && !p->IsShrapnel && world.synergyHooks != nullptr) {
      splashVictimsStale = true;  // the hooks may move what they touch
      world.synergyHooks->onSynergyPlusSplashHit(at.X, at.Y, *v, *src);
    }
  }
  if (kills >= kShockwaveKills && world.achievements != nullptr) {
    world.achievements->Unlock("shockwave");
  }
  if (world.feedback != nullptr) {
    world.feedback->spawnSplashRing(at.X, at.Y, r, p->TowerDef->Color);
    if (p->TowerDef->ID == "splash" && world.qualityLevel < 2) {
      world.feedback->spawnImpactEffect(at.X, at.Y, r, p->TowerDef->Color, kImpactShockwave, 0.35);
    }
  }
  // The Prism's small explosions around the blast deal their damage whether
  // or not anything draws them.
  const std::int64_t n = p->PrismMiniExplosions;
  const double reach = scaleDist(25);
  for (std::int64_t k = 0; k < n; ++k) {
    const double a = static_cast<double>(k) * 2 * std::numbers::pi / static_cast<double>(n);
    const geom::Vec2 point =
        at.Add(geom::Vec2{base::detmath::Cos(a), base::detmath::Sin(a)}.Scale(r * 0.6));
    queryResults.clear();
    world.enemyGrid->QueryRadius(point.X, point.Y, reach, queryResults);
    for (std::int64_t id : queryResults) {
      Enemy* v = enemyAt(id);
      if (v == nullptr || v->Dead || v->Pos.DistanceSq(point) > reach * reach) continue;
      creditDamage(src, v, v->TakeDamage(dmg * 0.25, 0, 0, 0, 0, p->ArmorPiercing).first);
    }
  }
}

void Combat::areaBlast(Projectile* p, geom::Vec2 at) {
  const double m = musicFactor(p->SourceTower);
  const double r = p->SplashRadius;
  const std::string_view id = p->TowerDef != nullptr ? p->TowerDef->ID : std::string_view();
  queryResults.clear();
  world.enemyGrid->QueryRadius(at.X, at.Y, r, queryResults);
  for (std::int64_t i : queryResults) {
    Enemy* v = enemyAt(i);
    if (v == nullptr || v->Dead || v->Pos.DistanceSq(at) > r * r) continue;
    const double offered = p->Damage * m;
    auto [d, bossPierce] = bossDamage(v, offered, at, id);
    const double dealt =
        stoppedByBoss(offered, d) ? 0 : v->TakeDamage(d, 0, 0, 0, 0, std::max(p->ArmorPiercing, bossPierce)).first;
    creditDamage(p->SourceTower, v, dealt);
    accumulateDamage(dealt);
    if (isAlive(v)) v->SplashHitTimer = 0.5;
  }
}

void Combat::handleChainProjectile(Projectile* p, Enemy* e) {
  const double r = scaleDist(kChainReach);
  queryResults.clear();
  world.enemyGrid->QueryRadius(e->Pos.X, e->Pos.Y, r, queryResults);
  Enemy* best = nullptr;
  double bestD = r * r;
  for (std::int64_t id : queryResults) {
    if (!validCandidate(p, id)) continue;
    Enemy* v = enemyAt(id);
    if (v == e || (p->HitEnemies != nullptr && p->HitEnemies->Contains(v))) continue;
    const double d = v->Pos.DistanceSq(e->Pos);
    if (d < bestD) {
      best = v;
      bestD = d;
    }
  }
  if (best == nullptr) {
    releaseProjectile(p);
    return;
  }
  const geom::Vec2 dir = best->Pos.Sub(e->Pos);
  const double l = dir.Length();
  if (l <= 0.001) {
    releaseProjectile(p);
    return;
  }
  if (capacityFrozen && aliveProjectiles.size() == aliveProjectiles.capacity()) {
    admission.countRefusal();
    releaseProjectile(p);
    return;
  }
  if (!ensureProjectileHitTracking(p)) {
    releaseProjectile(p);
    return;
  }
  p->HitEnemies->Add(e);
  Projectile hop;
  hop.Pos = e->Pos;
  hop.Speed = p->Speed * 1.5;
  hop.Vel = dir.Scale(hop.Speed / l);
  hop.Damage = p->Damage * 0.7;
  hop.SlowAmount = p->SlowAmount;
  hop.SlowDuration = p->SlowDuration;
  hop.PoisonDamage = p->PoisonDamage;
  hop.PoisonDuration = p->PoisonDuration;
  hop.BurnDamage = p->BurnDamage;
  hop.BurnDuration = p->BurnDuration;
  hop.Target = best;
  hop.TargetGeneration = best->Generation;
  hop.TowerDef = p->TowerDef;
  hop.ChainCount = p->ChainCount - 1;
  hop.CritChance = p->CritChance;
  hop.CritMultiplier = p->CritMultiplier;
  hop.HitEnemies = p->HitEnemies;
  *p = hop;
  carryOver(p);
  const bool arcRoom = !capacityFrozen || (static_cast<std::int64_t>(chainArcs.size()) <
                                               plan.chainArcs &&
                                           chainArcs.size() < chainArcs.capacity());
  if (arcRoom) {
    chainArcs.push_back({e->Pos.X, e->Pos.Y, best->Pos.X, best->Pos.Y, 0.2, p->TowerDef->Color});
  }
}

void Combat::spawnSplitProjectiles(Projectile* p, geom::Vec2 at, bool prism) {
  const std::int64_t sets = p->Pierce > 0 || p->ChainCount > 0 ? 2 : 0;
  if (!admitProjectileGroup(2, sets)) return;
  if (capacityFrozen && aliveProjectiles.capacity() - aliveProjectiles.size() < 2) {
    if (admission.projectileAdmissionUsed >= 2) admission.handBack(2);
    admission.countRefusal();
    return;
  }
  const double offset = prism ? 0.35 : 0.4;
  for (double sign : {-1.0, 1.0}) {
    Projectile* c = takeProjectile();
    *c = *p;
    c->Pos = at;
    c->Angle = p->Angle + sign * offset;
    c->Vel = geom::Vec2{base::detmath::Cos(c->Angle), base::detmath::Sin(c->Angle)}.Scale(p->Speed);
    c->Damage = p->Damage * (prism ? p->PrismSplitDmgMult : p->SplitDamageMult);
    c->SplitOnImpact = false;
    if (prism) {
      c->PrismSplit = false;
      c->PrismModified = true;
    }
    if (p->IsMissile) c->IsClusterMini = true;
    c->HitEnemies = sets > 0 ? takeHitSet() : nullptr;
    carryOver(c);
  }
}

void Combat::spawnClusterMissiles(Projectile* p, geom::Vec2 at) {
  const Tower* src = p->SourceTower;
  const bool big = src != nullptr && src->XPLevel >= 4;
  const std::int64_t slots = big ? 5 : 3;
  const double f = big ? 0.4 : 0.3;
  queryResults.clear();
  world.enemyGrid->QueryRadius(at.X, at.Y, scaleDist(kClusterReach), queryResults);
  std::array<Enemy*, 5> chosen{};
  std::int64_t n = 0;
  for (std::int64_t id : queryResults) {
    if (n == slots) break;
    if (!validCandidate(p, id)) continue;
    Enemy* e = enemyAt(id);
    const bool flyingOK = p->TowerDef->CanTargetFlying ||
                          (src != nullptr && src->SynergyCanTargetFlying);
    if (e->Def->IsFlying && !flyingOK) continue;
    chosen[static_cast<std::size_t>(n++)] = e;
  }
  if (!admitProjectileGroup(n, 0)) return;
  if (capacityFrozen &&
      static_cast<std::int64_t>(aliveProjectiles.capacity() - aliveProjectiles.size()) < n) {
    if (n > 0 && n <= admission.projectileAdmissionUsed) admission.handBack(n);
    admission.countRefusal();
    return;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    Enemy* target = chosen[static_cast<std::size_t>(i)];
    Projectile* c = takeProjectile();
    c->Pos = at;
    c->Damage = p->Damage * f;
    c->SplashRadius = p->SplashRadius * 0.5;
    c->SlowAmount = p->SlowAmount;
    c->SlowDuration = p->SlowDuration;
    c->Target = target;
    c->TargetGeneration = target->Generation;
    c->SuppressCompetitiveRewards = target->SuppressCompetitiveRewards;
    c->TowerDef = p->TowerDef;
    c->SourceTower = p->SourceTower;
    c->Homing = true;
    c->HomingSpeed = p->HomingSpeed * 1.5;
    c->IsMissile = true;
    c->IsClusterMini = true;
    c->Speed = 300;
    c->Angle = static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(slots) -
               std::numbers::pi / 2;
    c->Vel = geom::Vec2{base::detmath::Cos(c->Angle), base::detmath::Sin(c->Angle)}.Scale(300);
    c->FlightTime = 0.3;
    c->Trail.fill(at);
    carryOver(c);
  }
}

}  // namespace lq::gameplay
