// The projectile step: every shot alive at the start of the tick moves,
// looks for the enemy it strikes, and the hits are resolved.
//
// Motion and the collision search of one shot read only the state at the
// start of the step and write only that shot and its result slot, so they
// run on the worker pool or as one range on the game thread with the same
// outcome. Everything else (orphan draws, critical rolls, damage, spawns,
// releases) happens afterwards on the game thread in list order. A hit
// whose enemy no longer qualifies by then (an earlier shot killed or moved
// it) is searched again on the game thread. For a splash hit the workers
// also list the enemies the blast may reach, so the game thread walks only
// those (see Combat::splashVictims).
#include <cmath>
#include <numbers>

#include "base/detmath.h"
#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/tower_logic.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kMissileLifetime = 5.0;
constexpr double kOrphanAge = 0.25;
constexpr double kOrphanDetonateChance = 0.8;
constexpr double kTrailInterval = 0.015;
constexpr double kFieldMargin = 50;
constexpr double kCollisionReach = 25;

bool validTarget(const Enemy* e, std::uint64_t gen) {
  return e != nullptr && !e->Dead && e->Generation == gen;
}

// The IEEE remainder of x by 2π: the turn toward a heading, in [-π, π].
double angleDelta(double x) { return std::remainder(x, 2 * std::numbers::pi); }

// Whether the shot's tower sees enemies that are phased out.
bool seesPhased(const Projectile* p) {
  return p->SourceTower != nullptr && corruptionActive(p->SourceTower, kCorruptionPhaseSight);
}

}  // namespace

struct collisionRecordsJob {
  static void run(void* ctx, std::int64_t, std::int64_t start, std::int64_t end) {
    auto* combat = static_cast<Combat*>(ctx);
    captureCollisionRecords(combat->enemies(), combat->collisionRecords, start, end);
  }
};

struct projectileStepJob {
  Combat* combat;
  double dt;
  static void run(void* ctx, std::int64_t slot, std::int64_t start, std::int64_t end) {
    auto* job = static_cast<projectileStepJob*>(ctx);
    job->combat->moveAndCollideRange(slot, start, end, job->dt);
  }
};

ProjectileAdmission::Inputs Combat::admissionInputs() const {
  return {.capacityFrozen = capacityFrozen,
          .planProjectiles = plan.projectiles,
          .projectilesLen = static_cast<std::int64_t>(projectiles.size()),
          .projectilesCap = static_cast<std::int64_t>(projectiles.capacity()),
          .aliveLen = static_cast<std::int64_t>(aliveProjectiles.size()),
          .aliveCap = static_cast<std::int64_t>(aliveProjectiles.capacity())};
}

bool Combat::ensureProjectileHitTracking(Projectile* p) {
  if (p == nullptr) return false;
  if (p->HitEnemies != nullptr) return true;
  if (capacityFrozen && hitSetPool().empty()) {
    admission.countRefusal();
    return false;
  }
  p->HitEnemies = takeHitSet();
  return true;
}

void Combat::recordProjectileHit(Projectile* p, const Enemy* e) {
  if (p == nullptr || e == nullptr) return;
  if (p->Pierce <= 0 && p->ChainCount <= 0 && p->HitEnemies == nullptr) return;
  if (ensureProjectileHitTracking(p)) p->HitEnemies->Add(e);
}

void Combat::releaseProjectile(Projectile* p) {
  if (p == nullptr) return;
  giveHitSet(p->HitEnemies);
  giveProjectile(p);
  admission.handBack(1);
}

double Combat::musicFactor(Tower* t) const {
  if (t == nullptr || world.networkOpen) return 1;
  double m = 1;
  if (world.beatBonusWindow > 0) {
    m = 1.12;
    if (t->BeatFlashTimer <= 0) t->BeatFlashTimer = 0.15;
  }
  switch (t->Def->FrequencyBand) {
    case data::FrequencyBand::Bass:
      return m * (1 + 0.08 * world.bassEnergy);
    case data::FrequencyBand::Middle:
      return m * (1 + 0.08 * world.midEnergy);
    case data::FrequencyBand::Treble:
      return m * (1 + 0.08 * world.trebleEnergy);
    default:
      return m;
  }
}

bool Combat::validCandidate(const Projectile* p, std::int64_t id) const {
  return collisionRecordOf(enemyAt(id)).struckBy(seesPhased(p));
}

template <typename RecordAt>
Enemy* Combat::findCollision(const Projectile* p, std::vector<std::int64_t>& buf, RecordAt recordAt) const {
  const double size = projectileCollisionSize(p);
  const bool phaseSight = seesPhased(p);
  buf.clear();
  world.enemyGrid->QueryRadius(p->Pos.X, p->Pos.Y, scaleDist(size + kCollisionReach), buf);
  for (std::int64_t id : buf) {
    const enemyCollisionRecord c = recordAt(id);
    if (!c.struckBy(phaseSight)) continue;
    const double reach = c.Size + size;
    if (!(c.Pos.DistanceSq(p->Pos) < reach * reach)) continue;
    Enemy* e = enemyAt(id);
    if (p->HitEnemies != nullptr && p->HitEnemies->Contains(e)) continue;
    return e;
  }
  return nullptr;
}

void Combat::sampleTrail(Projectile* p, double dt) {
  p->TrailTimer += dt;
  if (p->TrailTimer >= kTrailInterval) {
    p->TrailTimer = 0;
    p->Trail[static_cast<std::size_t>(p->TrailIndex)] = p->Pos;
    p->TrailIndex = (p->TrailIndex + 1) % static_cast<std::int64_t>(kProjectileTrailLength);
  }
}

void Combat::followBarrageArc(Projectile* p, double dt) {
  p->BarrageFlightTime += dt;
  const double t = std::min(p->BarrageFlightTime / p->BarrageFlightDuration, 1.0);
  if (validTarget(p->Target, p->TargetGeneration)) p->BarrageTargetPos = p->Target->Pos;
  const geom::Vec2 s = p->BarrageStartPos;
  const geom::Vec2 e = p->BarrageTargetPos;
  const geom::Vec2 m = s.Add(e).Scale(0.5);
  const double l = e.Sub(s).Length();
  geom::Vec2 c = m;
  if (l > 0) c = m.Add(geom::Vec2{-(e.Y - s.Y) / l, (e.X - s.X) / l}.Scale(p->BarrageArcOffset));
  const double u = 1 - t;
  p->Pos = s.Scale(u * u).Add(c.Scale(2 * t * u)).Add(e.Scale(t * t));
  const geom::Vec2 deriv = c.Sub(s).Scale(2 * u).Add(e.Sub(c).Scale(2 * t));
  p->Angle = base::detmath::Atan2(deriv.Y, deriv.X);
  if (p->IsMissile) sampleTrail(p, dt);
}

// Steers, moves and checks the field's edge; false when the shot is to go.
bool Combat::steerAndMove(Projectile* p, double dt) {
  if (p->IsMissile) {
    p->FlightTime += dt;
    if (p->FlightTime > kMissileLifetime) return false;
    sampleTrail(p, dt);
  }
  if (p->Homing && validTarget(p->Target, p->TargetGeneration)) {
    const geom::Vec2 to = p->Target->Pos.Sub(p->Pos);
    double k = p->HomingSpeed * dt;
    if (p->IsMissile) {
      const double base = p->TowerDef->ProjectileSpeed;
      const double f = p->FlightTime;
      if (f < 0.25) {
        k = 1.0 * dt;
        if (p->Speed > 0.5 * base) p->Speed = std::max(p->Speed - 0.8 * base * dt, 0.5 * base);
      } else if (f < 0.7) {
        k = ((f - 0.25) / 0.45 * 5 + 3) * dt;
        if (p->Speed < 0.8 * base) p->Speed += 0.5 * base * dt;
      } else {
        k = 12 * dt;
        if (p->Speed < 1.3 * base) p->Speed = std::min(p->Speed + 2 * base * dt, 1.3 * base);
      }
    }
    const double delta =
        std::clamp(angleDelta(base::detmath::Atan2(to.Y, to.X) - p->Angle), -k, k);
    p->Angle += delta;
    p->Vel = geom::Vec2{base::detmath::Cos(p->Angle), base::detmath::Sin(p->Angle)}.Scale(p->Speed);
  }
  p->Pos = p->Pos.Add(p->Vel.Scale(dt));
  const geom::Vec2 q = p->Pos;
  if (std::isnan(q.X) || std::isnan(q.Y)) return false;
  return q.X >= -kFieldMargin && q.X <= world.canvasWidth + kFieldMargin && q.Y >= -kFieldMargin &&
         q.Y <= world.canvasHeight + kFieldMargin;
}

void Combat::listSplashVictims(std::int64_t slot, const Projectile* p, geom::Vec2 at, std::vector<std::int64_t>& buf,
                               ProjectileHitResult& r) {
  const double radius = p->SplashRadius;
  const bool phaseSight = seesPhased(p);
  buf.clear();
  world.enemyGrid->QueryRadius(at.X, at.Y, radius, buf);
  std::vector<std::int64_t>& out = splashVictims[static_cast<std::size_t>(slot)].ids;
  const std::size_t first = out.size();
  for (std::int64_t id : buf) {
    const enemyCollisionRecord c = id < static_cast<std::int64_t>(collisionRecords.size())
                                       ? collisionRecords[static_cast<std::size_t>(id)]
                                       : enemyCollisionRecord{};
    if (!c.struckBy(phaseSight) || c.Pos.DistanceSq(at) > radius * radius) continue;
    if (out.size() == out.capacity()) {
      out.resize(first);
      return;
    }
    out.push_back(id);
  }
  r.VictimSlot = static_cast<std::int8_t>(slot);
  r.VictimStart = static_cast<std::uint32_t>(first);
  r.VictimCount = static_cast<std::uint32_t>(out.size() - first);
}

std::optional<std::span<const std::int64_t>> Combat::listedSplashVictims(const ProjectileHitResult& r,
                                                                         const Enemy* e) const {
  if (r.VictimSlot < 0 || splashVictimsStale || e != r.HitEnemy || !(e->Pos == r.HitPos)) {
    return std::nullopt;
  }
  const std::vector<std::int64_t>& list = splashVictims[static_cast<std::size_t>(r.VictimSlot)].ids;
  return std::span<const std::int64_t>(list).subspan(r.VictimStart, r.VictimCount);
}

void Combat::moveAndCollideRange(std::int64_t slot, std::int64_t start, std::int64_t end,
                                 double dt) {
  std::vector<std::int64_t>& buf = workers.QueryBuffer(slot);
  splashVictims[static_cast<std::size_t>(slot)].ids.clear();
  for (std::int64_t i = start; i < end; ++i) {
    ProjectileHitResult& r = projectileHitResults[static_cast<std::size_t>(i)];
    Projectile* p = projectiles[static_cast<std::size_t>(i)];
    r = ProjectileHitResult{.projectile = p};
    if (p == nullptr) continue;
    if (p->TowerDef == nullptr) {
      r.OffScreen = true;
      continue;
    }
    if (p->StasisFrozen) continue;
    if (p->IsBarrageMissile) {
      followBarrageArc(p, dt);
      if (p->BarrageFlightTime >= p->BarrageFlightDuration) {
        r.Hit = true;
        r.IsBarrageImpact = true;
        r.HitPos = p->BarrageTargetPos;
      }
      continue;
    }
    if (!steerAndMove(p, dt)) {
      r.OffScreen = true;
      continue;
    }
    if (p->IsGhostProjectile) continue;
    if (Enemy* e = findCollision(p, buf, [this](std::int64_t id) {
          return id < static_cast<std::int64_t>(collisionRecords.size())
                     ? collisionRecords[static_cast<std::size_t>(id)]
                     : enemyCollisionRecord{};
        })) {
      r.Hit = true;
      r.HitEnemy = e;
      r.HitPos = e->Pos;
      if (p->SplashRadius > 0) listSplashVictims(slot, p, e->Pos, buf, r);
    }
  }
}

void Combat::updateProjectiles(double dt) {
  ensureProjectileAdmission();
  aliveProjectiles.clear();
  const auto n = static_cast<std::int64_t>(projectiles.size());
  projectileHitResults.resize(static_cast<std::size_t>(n));

  const auto enemiesLen = static_cast<std::int64_t>(enemies().size());
  const bool pooled = forcePooled.value_or(
      projectileStepUsesPool(n, enemiesLen, workers.Running() ? workers.Count() : 1));
  collisionRecords.resize(static_cast<std::size_t>(enemiesLen));
  splashVictimsStale = false;
  projectileStepJob step{this, dt};
  if (pooled) {
    workers.Run(WorkerPhase::CollisionRecords, enemiesLen, WorkerJob{collisionRecordsJob::run, this});
    workers.Run(WorkerPhase::ProjectileCollision, n, WorkerJob{projectileStepJob::run, &step});
  } else {
    captureCollisionRecords(enemies(), collisionRecords, 0, enemiesLen);
    moveAndCollideRange(0, 0, n, dt);
  }

  for (std::int64_t i = 0; i < n; ++i) {
    const ProjectileHitResult r = projectileHitResults[static_cast<std::size_t>(i)];
    Projectile* p = r.projectile;
    if (p == nullptr) continue;
    if (p->TowerDef == nullptr || r.OffScreen) {
      releaseProjectile(p);
      continue;
    }
    if (p->IsBarrageMissile) {
      if (r.IsBarrageImpact) {
        areaBlast(p, r.HitPos);
        releaseProjectile(p);
      } else {
        carryOver(p);
      }
      continue;
    }
    if (p->StasisFrozen || p->IsGhostProjectile) {
      carryOver(p);
      continue;
    }
    // The enemy the motion found must still qualify now that earlier shots
    // have been resolved; otherwise look again against the present state.
    Enemy* e = r.HitEnemy;
    if (e != nullptr) {
      const double reach = e->Def == nullptr ? 0 : e->Def->Size + projectileCollisionSize(p);
      const bool stillThere = e->Def != nullptr && !e->Dead && !e->Blinking &&
                              e->Pos.DistanceSq(p->Pos) < reach * reach;
      if (!stillThere) {
        e = findCollision(p, queryResults, [this](std::int64_t id) { return collisionRecordOf(enemyAt(id)); });
      }
    }
    if (e == nullptr) {
      if (p->IsMissile && p->Homing && !p->OrphanDecided && p->FlightTime > kOrphanAge &&
          !validTarget(p->Target, p->TargetGeneration)) {
        p->OrphanDecided = true;
        if (world.simRNG->Float64() < kOrphanDetonateChance) {
          if (p->SplashRadius > 0) areaBlast(p, p->Pos);
          releaseProjectile(p);
          continue;
        }
        p->OrphanFlyOnly = true;
      }
      carryOver(p);
      continue;
    }
    resolveHit(p, e, e->Pos, listedSplashVictims(r, e));
  }

  projectiles.swap(aliveProjectiles);
  aliveProjectiles.clear();
  admission.projectileAdmissionUsed = static_cast<std::int64_t>(projectiles.size());
}

}  // namespace lq::gameplay
