// What plus synergies and the splash synergies' evolution paths do at the
// moment something happens in combat: a credited kill, a splash that leaves
// an enemy standing, a critical hit, a chaos mark passed along. Each hook
// asks the rebuild's plus switches and the encounter's paths in force.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/detmath.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/synergy_ids.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kSiegeBlastRadius = 40;
constexpr std::int64_t kMaxKillChainStacks = 10;
constexpr double kKillChainWindow = 2.0;
constexpr std::int64_t kAirBounty = 5;
constexpr std::size_t kMaxBurningPatches = 10;
constexpr double kSpreadRadius = 60;
constexpr int kMaxSpreads = 2;
constexpr double kCritChainReachSq = 200.0 * 200.0;
constexpr double kChaosDamageCap = 200;

bool hasType(const Tower* t, std::string_view id) { return t != nullptr && t->Def != nullptr && t->Def->ID == id; }

void addBurnStack(Enemy& e, double dps, double seconds, Tower* source) {
  e.BurnDamage = std::max(e.BurnDamage, dps);
  e.BurnTimer = std::max(e.BurnTimer, seconds);
  if (e.BurnStacks < 5) ++e.BurnStacks;
  e.BurnSourceTower = source;
}

}  // namespace

void Scene::onSynergyPlusKill(Enemy& e, Tower* killer) {
  if (killer == nullptr || activeSynergies.empty()) return;
  const synergyIndexTable& ids = synergyIDs();
  if (hasType(killer, "sniper") && plusOn(ids.siege_battery)) siegeBatteryExplosion(e, *killer);
  if (plusOn(ids.extinction_event)) {
    complexSynergyState& c = complexSynergyFlags;
    c.ExtinctionKillChainTimer = kKillChainWindow;
    if (c.ExtinctionKillChainStacks < kMaxKillChainStacks) ++c.ExtinctionKillChainStacks;
    for (Tower* t : c.ExtinctionTowers) {
      t->SynergyPlusExtinctionBuff = 1 + 0.05 * static_cast<double>(c.ExtinctionKillChainStacks);
    }
  }
  if (e.Def != nullptr && e.Def->IsFlying && plusOn(ids.air_superiority)) {
    paySynergyBonus(killer->OwnerID, kAirBounty);
  }
}

void Scene::siegeBatteryExplosion(const Enemy& dead, Tower& t) {
  const double r = scaleDist(kSiegeBlastRadius);
  const double damage = 0.5 * t.Damage;
  queryResults.clear();
  enemyGrid.QueryRadius(dead.Pos.X, dead.Pos.Y, r, queryResults);
  for (const std::int64_t index : queryResults) {
    Enemy* e = liveEnemyAt(index);
    if (e == nullptr || e == &dead || e->Invulnerable || e->Pos.DistanceSq(dead.Pos) > r * r) continue;
    const double dealt = e->TakeDamage(damage, 0, 0, 0, 0, 0).first;
    if (dealt > 0) e->TrackDamageSource(&t, dealt);
  }
  if (perf.reducedQuality) return;
  spawnParticleBurst(dead.Pos.X, dead.Pos.Y, t.Def->Color, 6);
  spawnImpactEffect(dead.Pos.X, dead.Pos.Y, r, t.Def->Color, kImpactShockwave, 0.25);
}

// Each step reads the enemy as the steps before it left it.
void Scene::onSynergyPlusSplashHit(double x, double y, Enemy& e, Tower& t) {
  if (activeSynergies.empty() || e.Dead) return;
  const synergyIndexTable& ids = synergyIDs();
  const auto path = [&](std::size_t i, std::size_t ab) { return plusOn(i) && activeEvolutionPaths[i][ab]; };
  const bool open = !e.Dead && !e.Invulnerable;

  if (e.SlowTimer > 0 && plusOn(ids.thermal_cascade)) thermalCascadeBurningGround(e, t);
  if (path(ids.thermal_cascade, 0) && open && 0.08 * t.Damage > 0) addBurnStack(e, 0.08 * t.Damage, 3.0, &t);
  if (path(ids.thermal_cascade, 1) && !e.Dead && !e.Invulnerable) {
    if (e.SlowAmount < 0.3 || e.SlowTimer <= 0) e.SlowAmount = 0.3;
    e.SlowTimer = std::max(e.SlowTimer, 2.0);
  }
  if (path(ids.contamination_zone, 0) && !e.Dead && e.PoisonTimer > 0) {
    e.PoisonDamage *= 1.5;
    e.PoisonTimer = std::max(e.PoisonTimer, 4.0);
  }
  if (path(ids.contamination_zone, 1)) applySeepingRounds(e, &t);
  if (path(ids.siege_battery, 0)) applySiegeProtocol(e, &t);
  if (path(ids.siege_battery, 1)) applyAPShells(e, &t);
  if (path(ids.chain_reaction, 0) && !e.Dead) e.StunTimer = std::max(e.StunTimer, 0.25);
  if (path(ids.chain_reaction, 1)) applyChargedShells(e, &t);
  if (path(ids.prismatic_barrage, 0)) spawnSecondaryBlast(x, y, scaleDist(80), 0.5 * t.Damage, &t);
  if (path(ids.prismatic_barrage, 1) && !e.Dead) addBurnStack(e, 4.0, 2.0, &t);
  if (path(ids.shrapnel_storm, 0) && hasType(&t, "missile")) {
    spawnSecondaryBlast(x, y, scaleDist(60), 0.4 * t.Damage, &t);
  }
  if (path(ids.shrapnel_storm, 1) && !e.Dead && e.Armor > 0) e.Armor = std::max(0.0, e.Armor - 2);
  if (e.PoisonTimer > 0 && plusOn(ids.contamination_zone)) contaminationZoneSpread(e);
  if (hasType(&t, "missile") && plusOn(ids.shrapnel_storm)) shrapnelStormScatter(x, y, t);
}

void Scene::thermalCascadeBurningGround(const Enemy& e, Tower& t) {
  const auto burning = std::count_if(combat.poisonClouds.begin(), combat.poisonClouds.end(),
                                     [](const PoisonCloud* c) { return c->IsBurning; });
  if (static_cast<std::size_t>(burning) >= kMaxBurningPatches) return;
  PoisonCloud* c = combat.acquirePoisonCloud();
  if (c == nullptr) return;
  c->Pos = e.Pos;
  c->Radius = scaleDist(30);
  c->Duration = 3.0;
  c->TickTimer = 0;
  c->IsBurning = true;
  c->BurnDPS = 5.0;
  c->Color = {255, 120, 30, 180};
  c->SourceTower = &t;
  combat.poisonClouds.push_back(c);
}

// At most two spreads per hit, to enemies not yet poisoned; the grid's
// candidates are taken as they come, with no further distance test.
void Scene::contaminationZoneSpread(const Enemy& e) {
  queryResults.clear();
  enemyGrid.QueryRadius(e.Pos.X, e.Pos.Y, scaleDist(kSpreadRadius), queryResults);
  int spreads = 0;
  for (const std::int64_t index : queryResults) {
    if (spreads >= kMaxSpreads) break;
    Enemy* other = liveEnemyAt(index);
    if (other == nullptr || other == &e || other->PoisonTimer > 0 || other->Invulnerable) continue;
    other->PoisonDamage = e.PoisonDamage;
    other->PoisonTimer = e.PoisonTimer;
    if (e.PoisonSourceTower != nullptr) other->PoisonSourceTower = e.PoisonSourceTower;
    ++spreads;
  }
}

void Scene::shrapnelStormScatter(double x, double y, Tower& t) {
  constexpr std::int64_t kPieces = 4;
  if (!combat.admitProjectileGroup(kPieces, 0)) return;
  std::vector<Projectile*>& alive = combat.aliveProjectiles;
  if (capacityFrozen && alive.capacity() - alive.size() < static_cast<std::size_t>(kPieces)) {
    if (combat.admission.projectileAdmissionUsed >= kPieces) combat.admission.handBack(kPieces);
    combat.admission.countRefusal();
    return;
  }
  const double speed = scaleDist(300);
  for (std::int64_t i = 0; i < kPieces; ++i) {
    const double angle = static_cast<double>(i) * std::numbers::pi / 2;
    Projectile* p = takeProjectile();
    p->Pos = {x, y};
    p->Vel = {base::detmath::Cos(angle) * speed, base::detmath::Sin(angle) * speed};
    p->Damage = 0.3 * t.Damage;
    p->SplashRadius = 0;
    p->TowerDef = t.Def;
    p->SourceTower = &t;
    p->Speed = speed;
    p->IsShrapnel = true;
    alive.push_back(p);
  }
  if (!perf.reducedQuality) spawnParticleBurst(x, y, t.Def->Color, 4);
}

// A crit arms the nearest partner within 200 (strictly) for a sure crit.
void Scene::grantCritChainToPartner(const Tower& t) {
  std::string_view partner;
  if (hasType(&t, "sniper")) {
    partner = "hero_staccato";
  } else if (hasType(&t, "hero_staccato")) {
    partner = "sniper";
  } else {
    return;
  }
  Tower* best = nullptr;
  double bestSq = kCritChainReachSq;
  for (Tower* o : combat.towers) {
    if (!o->SynergyPlusCritChain || !hasType(o, partner)) continue;
    const double d = o->Pos.DistanceSq(t.Pos);
    if (d < bestSq) {
      best = o;
      bestSq = d;
    }
  }
  if (best != nullptr) best->SynergyPlusCritChainTimer = 3.0;
}

void Scene::applyChaosEffectToEnemy(Enemy& e, std::int64_t kind, Tower* source) {
  if (e.Dead || e.Invulnerable) return;
  switch (kind) {
    case 0: {
      const double dealt = e.TakeDamage(std::min(0.05 * e.MaxHealth, kChaosDamageCap), 0, 0, 0, 0, 0).first;
      if (dealt > 0 && source != nullptr) e.TrackDamageSource(source, dealt);
      break;
    }
    case 1:
      if (e.SlowAmount < 0.4) e.SlowAmount = 0.4;
      e.SlowTimer = std::max(e.SlowTimer, 2.0);
      break;
    case 2:
      e.PoisonDamage = std::max(e.PoisonDamage, 15.0);
      e.PoisonTimer = std::max(e.PoisonTimer, 3.0);
      e.PoisonSourceTower = source;
      break;
    case 3:
      e.Armor = std::max(0.0, e.Armor - 5);
      break;
    case 4:
      e.Shield = 0;
      break;
    default:
      break;
  }
  e.ChaosEffectType = kind;
  e.ChaosEffectTimer = 1.0;
}

}  // namespace lq::gameplay
