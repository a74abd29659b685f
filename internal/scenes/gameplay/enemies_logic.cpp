// The enemy pass of a tick: every live enemy advances once, in list order;
// the dead and those at the core are retired with the order of the others
// kept, enemies spawned during the pass join after the survivors, the grid is
// rebuilt, and poison and virus spread over it.
#include <algorithm>
#include <numbers>

#include "base/detmath.h"
#include "internal/scenes/gameplay/enemy_hooks.h"
#include "internal/scenes/gameplay/enemy_motion.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/enemy_status.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {

namespace {
constexpr double kStatusTextCooldown = 1.5;
constexpr std::size_t kMaxPlagueSpreaders = 10;
}  // namespace

void Scene::updateEnemyMovement(Enemy* e, double dt) {
  const StatusUpkeepEnv env{&totalDamageDealt};
  if (advanceEnemyStatus(*e, dt, env)) return;
  const auto& route = paths[static_cast<std::size_t>(e->PathID)];
  if (e->Def->BlinkInterval > 0) advanceBlink(*e, route, dt);
  advanceEnemyLateTimers(*e, dt, env);
  if (e->Def->IsBoss) updateBossPhaseMachine(*this, e, dt);

  if (e->SentinelPinImmunity > 0) e->SentinelPinImmunity -= dt;
  if (e->SentinelPinned) {
    // A boss shakes a pin off after 3 s and cannot be pinned again for 8 s.
    if (e->Def->IsBoss) {
      e->SentinelPinAccum += dt;
      if (e->SentinelPinAccum >= 3.0) {
        e->SentinelPinned = false;
        e->SentinelPinnedBy = nullptr;
        e->SentinelPinImmunity = 8.0;
        e->SentinelPinAccum = 0;
      }
    }
    if (e->SentinelPinned) return;
  }
  if (e->IsPortal) {
    e->PortalLifetime -= dt;
    if (e->PortalLifetime <= 0) e->Dead = true;
    return;
  }
  if (e->IsDecoy || e->MimicryActive || e->BossSlamCharging) return;

  const bool routines = patternFlightRoutines();
  if (advanceAlongRoute(*e, route, dt, routines) == FlightMove::Routine) {
    const geom::Vec2 goal = route.back();
    if (updatePatternFlight(*this, e, goal.X, goal.Y, dt)) {
      e->PathIndex = static_cast<std::int64_t>(route.size()) - 1;
    }
  }
  advanceGroundEnemyFacing(*e, paths, dt);
}

void Scene::updateEnemiesSequential(double dt) {
  aliveEnemies.clear();
  std::fill(spawnBuffer.begin(), spawnBuffer.end(), nullptr);
  spawnBuffer.clear();
  warpImpulsesThisFrame = 0;

  // Enemies appended while the loop runs are not visited.
  const std::size_t bound = enemies.size();
  for (std::size_t i = 0; i < bound; ++i) {
    Enemy* e = enemies[i];
    if (e->Dead) {
      handleDeadEnemy(e);
      continue;
    }
    updateEnemyMovement(e, dt);

    if (e->StatusTextCooldown > 0) {
      e->StatusTextCooldown -= dt;
    } else if (!getNewStatusEffect(*e).Text.empty()) {
      e->StatusTextCooldown = kStatusTextCooldown;
    }

    if (e->Def->SpawnMinionInterval > 0 && e->MinionSpawnTimer <= 0) {
      spawnBossMinions(e);
      e->MinionSpawnTimer = e->Def->SpawnMinionInterval;
    }

    if (e->IsPortal) {
      if (e->Dead) {
        returnEnemy(e);  // an expired portal pays nothing
      } else {
        aliveEnemies.push_back(e);
      }
      continue;
    }
    const auto& route = paths[static_cast<std::size_t>(e->PathID)];
    if (e->PathIndex < static_cast<std::int64_t>(route.size()) - 1) {
      aliveEnemies.push_back(e);
    } else {
      handleEnemyReachedCore(e);
    }
  }

  // Newcomers join after every survivor, in the order they were committed.
  for (Enemy* e : spawnBuffer) aliveEnemies.push_back(e);
  std::fill(spawnBuffer.begin(), spawnBuffer.end(), nullptr);
  spawnBuffer.clear();
  // The survivor list becomes the live list; the old one keeps its storage
  // for the next pass, cleared so no retired record stays reachable.
  std::fill(enemies.begin(), enemies.end(), nullptr);
  enemies.clear();
  enemies.swap(aliveEnemies);

  rebuildSpatialGrid();
  updateEnemyAreaEffects(*this, dt);
  spreadPlague();
  fireVirusBursts();
  checkPoisonedCrowd(dt);
}

void Scene::spreadPlague() {
  std::size_t spreaders = 0;
  const double radius = scaleDist(60);
  for (Enemy* s : enemies) {
    if (s->Dead || !s->PoisonSpreads || s->PoisonSpreadTimer > 0) continue;
    if (spreaders == kMaxPlagueSpreaders) return;
    s->PoisonSpreadTimer = 0.5;
    queryResults.clear();
    enemyGrid.QueryRadius(s->Pos.X, s->Pos.Y, radius, queryResults);
    for (const std::int64_t idx : queryResults) {
      if (idx < 0 || static_cast<std::size_t>(idx) >= enemies.size()) continue;
      Enemy* o = enemies[static_cast<std::size_t>(idx)];
      if (o->Dead || o == s || o->PoisonTimer > 0) continue;
      o->PoisonDamage = s->PoisonDamage * 0.7;
      o->PoisonTimer = 3.0;
      o->PoisonSpreads = true;
      o->PoisonSourceTower = s->PoisonSourceTower;
    }
    ++spreaders;
  }
}

void Scene::fireVirusBursts() {
  const double radius = scaleDist(40);
  for (Enemy* s : enemies) {
    if (s->Dead || !s->VirusAttached || s->VirusAoEDamage <= 0 || s->VirusAoETimer > 0) continue;
    s->VirusAoETimer = 0.5;
    queryResults.clear();
    enemyGrid.QueryRadius(s->Pos.X, s->Pos.Y, radius, queryResults);
    for (const std::int64_t idx : queryResults) {
      if (idx < 0 || static_cast<std::size_t>(idx) >= enemies.size()) continue;
      Enemy* o = enemies[static_cast<std::size_t>(idx)];
      if (o->Dead || o == s) continue;
      // A burst bypasses armour, shields and gates; the next pass retires.
      o->Health -= s->VirusAoEDamage;
      if (s->VirusSourceTower != nullptr) o->TrackDamageSource(s->VirusSourceTower, s->VirusAoEDamage);
      if (o->Health <= 0) o->Dead = true;
    }
  }
}

void Scene::checkPoisonedCrowd(double dt) {
  if (match.achievements == nullptr) return;
  matchStats.poisonCountTimer -= dt;
  if (matchStats.poisonCountTimer > 0) return;
  matchStats.poisonCountTimer = 1.0;
  const auto poisoned = std::count_if(enemies.begin(), enemies.end(),
                                      [](const Enemy* e) { return e->PoisonTimer > 0; });
  if (poisoned >= 15) match.achievements->Unlock("toxic_cascade");
}

void Scene::spawnBossMinions(Enemy* b) {
  const data::EnemyDef& d = *b->Def;
  if (d.ID == "boss_dreadswarm" &&
      (b->BossIsClone || (b->BossOrbitRadius > 0 && b->BossOrbitRadius < 150))) {
    return;
  }
  std::span<const data::EnemyID> types = d.SpawnMinionTypes;
  if (types.empty()) {
    if (d.SpawnMinionType.empty()) return;
    types = {&d.SpawnMinionType, 1};
  }
  std::int64_t dronesPerMinion = 0;
  for (const auto& id : types) {
    if (const data::EnemyDef* def = data::GetEnemy(id)) {
      dronesPerMinion = std::max(dronesPerMinion, def->SwarmDroneCount);
    }
  }
  const std::int64_t n = d.SpawnMinionCount;
  auto [admission, ok] = reserveEnemyAdmissionWithSwarm(
      n, enemyAdmissionDestination::SpawnBuffer, n * dronesPerMinion, dronesPerMinion);
  if (!ok) return;
  const geom::Vec2 spawn = paths[static_cast<std::size_t>(b->PathID)].front();
  for (std::int64_t i = 0; i < n; ++i) {
    // The draw happens for every minion, also when its type is then missing.
    const auto& id = types[static_cast<std::size_t>(simRNG.Intn(static_cast<std::int64_t>(types.size())))];
    const data::EnemyDef* def = data::GetEnemy(id);
    if (def == nullptr) continue;
    markEnemySeenOutsideMatches(id);
    const double angle = static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(n);
    Enemy* m = admission.newEnemy(def, spawn.X + base::detmath::Cos(angle) * 20,
                                  spawn.Y + base::detmath::Sin(angle) * 20, b->PathID, b->WaveMult);
    m->SourceWaveNum = b->SourceWaveNum;
    m->PathIndex = 0;
    addWavePipEnemies(b->SourceWaveNum, 1);
    if (d.ID == "boss_stormwing") {
      m->SpeedMult = 1.4;
      m->RallyCryTimer = 5;
    }
    commitEnemy(enemyAdmissionDestination::SpawnBuffer, m);
  }
}

void Scene::markEnemySeenOutsideMatches(std::string_view id) {
  if (saveManager == nullptr || devConsolePerfTest) return;
  if (gameMode == GameMode::Versus || gameMode == GameMode::Coop) return;
  saveManager->MarkEnemySeen(id);
}

}  // namespace lq::gameplay
