// The Overture hero: orbitals form in slots around it, one is launched per
// tick at the nearest enemy in range, homes in, hits and chains on at 70 %
// damage. Kills build momentum (0 to 100), which turns the orbit faster,
// forms orbitals sooner, strengthens launches and widens the chain's reach;
// momentum drains over time toward a floor that rises with the hero level.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "base/detmath.h"
#include "internal/data/enemies.h"
#include "internal/scenes/gameplay/enemy_status.h"
#include "internal/scenes/gameplay/hero_overture.h"
#include "internal/scenes/gameplay/projectile_pool.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kOrbitRadius = 35;
constexpr double kOrbitalSpeed = 600;
constexpr double kSteerRate = 8; // rad/s
constexpr std::int64_t kFormedChains = 2;
constexpr std::int64_t kSlotLimit = 16;
constexpr double kContactMargin = 8;
constexpr double kScreenMargin = 100;
constexpr double kChainFalloff = 0.7;
constexpr double kChainReach = 150;
constexpr double kMomentumCap = 100;
constexpr double kKillMomentum = 10;
constexpr double kNearbyKillRadius = 250;
constexpr double kShockwaveRadius = 100;
constexpr double kShockwaveShare = 0.4;
constexpr double kSplashShare = 0.5;

constexpr std::array<std::string_view, 30> kContactKinds = {"basic",
                                                            "fast",
                                                            "tank",
                                                            "swarm",
                                                            "shielded",
                                                            "spawner",
                                                            "boss",
                                                            "flying",
                                                            "harrier",
                                                            "commander",
                                                            "warden",
                                                            "mender",
                                                            "carrier",
                                                            "relay",
                                                            "shade",
                                                            "hive",
                                                            "phantom",
                                                            "mirage",
                                                            "corruptor",
                                                            "leech",
                                                            "bulwark",
                                                            "bomber",
                                                            "boss_helix7",
                                                            "boss_titanx",
                                                            "boss_nexusprime",
                                                            "boss_stormwing",
                                                            "boss_voidkeeper",
                                                            "boss_dreadswarm",
                                                            "boss_omegacore",
                                                            "rogue_protocol"};

std::int64_t orbitSlots(std::int64_t level) {
  return level >= 10 ? 8 : level >= 5 ? 6 : 4;
}
double momentumFloor(std::int64_t level) { return level >= 15 ? 20 : 0; }
double momentumDrain(std::int64_t level, bool noEnemies) {
  if (noEnemies)
    return 5;
  return level >= 5 ? 0.5 : 1;
}
void addMomentum(Tower *t, double amount) {
  t->HeroMomentum = std::min(t->HeroMomentum + amount, kMomentumCap);
}

double headingTo(geom::Vec2 from, geom::Vec2 to) {
  return base::detmath::Atan2(to.Y - from.Y, to.X - from.X);
}
geom::Vec2 along(double angle, double speed) {
  return {base::detmath::Cos(angle) * speed, base::detmath::Sin(angle) * speed};
}

// Armour takes its share but leaves at least 1.
double afterArmour(double d, const Enemy &e) {
  return e.Armor > 0 ? std::max(d - e.Armor, 1.0) : d;
}

bool orbiting(const OrbitalProjectile *o) { return !o->Launched && !o->Dead; }
bool flying(const OrbitalProjectile *o) { return o->Launched && !o->Dead; }

bool targetValid(const OrbitalProjectile &o) {
  return o.Target != nullptr && !o.Target->Dead &&
         o.Target->Generation == o.TargetGen;
}

} // namespace

double overtureCollisionQueryRadius() {
  static const double radius = [] {
    double largest = 0;
    for (std::string_view id : kContactKinds) {
      if (const data::EnemyDef *def = data::GetEnemy(id))
        largest = std::max(largest, def->Size);
    }
    return largest + kContactMargin + 24;
  }();
  return radius;
}

// Outside a roguelike run no relic adds companion orbitals to a launch.
overtureCompanionPlan Scene::overtureOrbitalCompanionPlan() { return {}; }

Enemy *Scene::liveEnemyAt(std::int64_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= enemies.size())
    return nullptr;
  Enemy *e = enemies[static_cast<std::size_t>(index)];
  return e != nullptr && !e->Dead ? e : nullptr;
}

void Scene::updateHeroOverture(Tower *t, double dt) {
  if (t == nullptr || t->Def == nullptr || t->Def->ID != "hero_overture")
    return;
  if (!ensureOvertureOrbitalBuffer(t)) {
    combat.admission.countRefusal();
    return;
  }
  const std::int64_t slots = orbitSlots(t->HeroLevel);
  t->HeroOrbitMaxSlots = slots;
  double &m = t->HeroMomentum;
  m -= momentumDrain(t->HeroLevel, enemies.empty()) * dt;
  m = std::max(m, momentumFloor(t->HeroLevel));
  const double rate = 1 + m / 200;
  const double power = 1 + m / 100;

  Enemy *target = nearestOvertureTarget(*t);
  t->Target = target;
  if (target != nullptr) {
    t->TargetGeneration = target->Generation;
    t->Rotation = t->LastFireAngle = headingTo(t->Pos, target->Pos);
  }
  t->HeroOrbitAngle += 3 * power * dt;
  if (t->CoolDown <= 0 && !t->Disabled && t->CorruptionEffect == 0)
    formOrbital(t, rate, power);

  std::vector<OrbitalProjectile *> &list = t->HeroOrbitProjectiles;
  for (OrbitalProjectile *o : list) {
    if (!orbiting(o))
      continue;
    o->Age += dt;
    const double a = t->HeroOrbitAngle + static_cast<double>(o->SlotIndex) *
                                             kTwoPi /
                                             static_cast<double>(slots);
    o->Pos = t->Pos.Add(along(a, kOrbitRadius));
  }
  if (target != nullptr) {
    const auto first = std::find_if(list.begin(), list.end(), orbiting);
    if (first != list.end())
      launchOrbital(t, *first, power);
  }
  for (OrbitalProjectile *o : list) {
    if (flying(o))
      flyOrbital(*o, dt);
  }
  const double contactRadius = overtureCollisionQueryRadius();
  for (OrbitalProjectile *o : list) {
    if (!flying(o))
      continue;
    heroQueryBuf.clear();
    enemyGrid.QueryRadius(o->Pos.X, o->Pos.Y, contactRadius, heroQueryBuf);
    for (const std::int64_t index : heroQueryBuf) {
      Enemy *e = liveEnemyAt(index);
      if (e == nullptr || e->Def == nullptr ||
          (o->HitEnemies != nullptr && o->HitEnemies->Contains(e)))
        continue;
      const double touch = e->Def->Size + kContactMargin;
      if (o->Pos.DistanceSq(e->Pos) >= touch * touch)
        continue;
      o->Dead = !applyOrbitalHit(t, o, e);
      break;
    }
  }
  // The dead leave; the rest keep their formation order.
  std::size_t kept = 0;
  for (OrbitalProjectile *o : list) {
    if (o->Dead) {
      releaseOrbital(o);
    } else {
      list[kept++] = o;
    }
  }
  std::fill(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end(),
            nullptr);
  list.resize(kept);
}

Enemy *Scene::nearestOvertureTarget(const Tower &t) {
  const double reachSq = t.RangeSq != 0 ? t.RangeSq : t.Range * t.Range;
  queryResults.clear();
  enemyGrid.QueryRadius(t.Pos.X, t.Pos.Y, std::sqrt(reachSq), queryResults);
  Enemy *best = nullptr;
  double bestSq = reachSq;
  for (const std::int64_t index : queryResults) {
    Enemy *e = liveEnemyAt(index);
    if (e == nullptr)
      continue;
    const double d = t.Pos.DistanceSq(e->Pos);
    if (d < bestSq) {
      best = e;
      bestSq = d;
    }
  }
  return best;
}

// The cooldown restarts even when every slot is taken, so a slot freed by a
// launch is refilled at the next expiry.
void Scene::formOrbital(Tower *t, double rate, double power) {
  const double perSecond = rate * t->FireRate * t->DrainMult;
  if (!(perSecond > 0) || !std::isfinite(perSecond))
    return;
  t->CoolDown = 1 / perSecond;
  const std::vector<OrbitalProjectile *> &list = t->HeroOrbitProjectiles;
  std::uint32_t taken = 0;
  std::int64_t circling = 0;
  for (const OrbitalProjectile *o : list) {
    if (!orbiting(o))
      continue;
    ++circling;
    if (o->SlotIndex >= 0 && o->SlotIndex < kSlotLimit)
      taken |= 1u << o->SlotIndex;
  }
  if (circling >= t->HeroOrbitMaxSlots)
    return;
  const std::int64_t bound = std::min(t->HeroOrbitMaxSlots, kSlotLimit);
  std::int64_t slot = 0;
  while (slot < bound && (taken & (1u << slot)) != 0)
    ++slot;
  if (slot >= bound || !admitOrbitalGroup(t, 1, 0))
    return;
  OrbitalProjectile *o = takeOrbitalRecord();
  o->SlotIndex = slot;
  o->Damage = t->Damage * power;
  o->Speed = kOrbitalSpeed;
  o->ChainCount = kFormedChains;
  t->HeroOrbitProjectiles.push_back(o);
}

void Scene::launchOrbital(Tower *t, OrbitalProjectile *o, double power) {
  const overtureCompanionPlan plan = overtureOrbitalCompanionPlan();
  if (!admitOrbitalGroup(t, plan.count, plan.count + 1))
    return; // it keeps orbiting
  o->Launched = true;
  o->Target = t->Target;
  o->TargetGen = t->TargetGeneration;
  o->Damage *= power;
  o->HitEnemies = takeHitSet();
  o->Angle = headingTo(o->Pos, o->Target->Pos);
  o->Vel = along(o->Angle, o->Speed);
  ++t->HeroLaunchCount;
  if (t->HeroLevel >= 15)
    launchShockwave(t, kShockwaveShare * o->Damage);
}

// The launch's shockwave skips shields and the damage pipeline; an enemy it
// empties dies as it would from damage over time.
void Scene::launchShockwave(Tower *t, double amount) {
  queryResults.clear();
  enemyGrid.QueryRadius(t->Pos.X, t->Pos.Y, kShockwaveRadius, queryResults);
  for (const std::int64_t index : queryResults) {
    Enemy *e = liveEnemyAt(index);
    if (e == nullptr)
      continue;
    const double d = afterArmour(amount, *e);
    e->Health -= d;
    e->TrackDamageSource(t, d);
    if (e->Health <= 0)
      applyDamageOverTimeLethalRule(*e);
  }
  spawnSplashRing(t->Pos.X, t->Pos.Y, kShockwaveRadius, t->Def->Color);
}

// Homing toward a target that still lives; a lost target leaves the heading
// as it is. Past the screen margin the orbital is spent.
void Scene::flyOrbital(OrbitalProjectile &o, double dt) {
  if (targetValid(o)) {
    const double limit = kSteerRate * dt;
    const double turn = std::clamp(
        std::remainder(headingTo(o.Pos, o.Target->Pos) - o.Angle, kTwoPi),
        -limit, limit);
    o.Angle += turn;
    o.Vel = along(o.Angle, o.Speed);
  }
  o.Pos = o.Pos.Add(o.Vel.Scale(dt));
  const double w = combat.world.canvasWidth, h = combat.world.canvasHeight;
  if (o.Pos.X < -kScreenMargin || o.Pos.X > w + kScreenMargin ||
      o.Pos.Y < -kScreenMargin || o.Pos.Y > h + kScreenMargin) {
    o.Dead = true;
  }
}

bool Scene::applyOrbitalHit(Tower *t, OrbitalProjectile *o, Enemy *e) {
  if (o->HitEnemies != nullptr)
    o->HitEnemies->Add(e);
  // Orbitals ignore shields and the music; armour keeps at least 1.
  double d = afterArmour(o->Damage, *e);
  if (e->VulnerabilityMult > 1)
    d *= e->VulnerabilityMult;
  e->Health -= d;
  e->TrackDamageSource(t, d);
  combat.accumulateDamage(d);
  if (t->Def->SplashRadius > 0) {
    queryResults.clear();
    enemyGrid.QueryRadius(o->Pos.X, o->Pos.Y, t->Def->SplashRadius,
                          queryResults);
    for (const std::int64_t index : queryResults) {
      Enemy *other = liveEnemyAt(index);
      if (other == nullptr || other == e)
        continue;
      const double s = afterArmour(kSplashShare * d, *other);
      other->Health -= s;
      other->TrackDamageSource(t, s);
      if (other->Health <= 0)
        applyDamageOverTimeLethalRule(*other);
    }
  }
  // The kill itself (its count and the hero's two points) is credited once,
  // by the death's settlement with the enemy's leading damage source.
  if (e->Health <= 0 && !e->Dead) {
    e->Dead = true;
    e->OvertureKillCredit = true;
    addMomentum(t, kKillMomentum);
  }
  if (o->ChainCount <= 0)
    return false;
  const double reach = kChainReach + t->HeroMomentum;
  queryResults.clear();
  enemyGrid.QueryRadius(o->Pos.X, o->Pos.Y, reach, queryResults);
  Enemy *next = nullptr;
  double nextSq = reach * reach;
  for (const std::int64_t index : queryResults) {
    Enemy *c = liveEnemyAt(index);
    if (c == nullptr || c == e ||
        (o->HitEnemies != nullptr && o->HitEnemies->Contains(c)))
      continue;
    const double dsq = o->Pos.DistanceSq(c->Pos);
    if (dsq < nextSq) {
      next = c;
      nextSq = dsq;
    }
  }
  if (next == nullptr)
    return false;
  o->SlotIndex = 0;
  o->Age = 0;
  o->Launched = true;
  o->Dead = false;
  o->Target = next;
  o->TargetGen = next->Generation;
  o->PrevPos = {};
  o->HasPrevPos = false;
  o->Damage *= kChainFalloff;
  --o->ChainCount;
  o->Angle = headingTo(o->Pos, next->Pos);
  o->Vel = along(o->Angle, o->Speed);
  return true;
}

// Kills near an Overture hero feed its momentum, unless an orbital already
// credited the kill or the hero itself is credited with it.
void Scene::overtureOnNearbyKill(const Tower *killer, const Enemy &dead) {
  if (dead.OvertureKillCredit)
    return;
  Tower *t = heroTower;
  if (t == nullptr || t == killer || t->Def == nullptr ||
      t->Def->ID != "hero_overture")
    return;
  const double r = scaleDist(kNearbyKillRadius);
  if (t->Pos.DistanceSq(dead.Pos) > r * r)
    return;
  addMomentum(t, t->HeroLevel >= 10 ? 5 : 3);
}

} // namespace lq::gameplay
