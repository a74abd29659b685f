#include "internal/scenes/gameplay/enemy_admission.h"

#include <cmath>
#include <numbers>

#include "base/detmath.h"
#include "base/fatal.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/enemy_hooks.h"

namespace lq::gameplay {

namespace {

constexpr std::int64_t kMaxDronesPerEnemy = 9;
constexpr std::size_t kPreparedCreditEntries = 64;

// The records checkout will pop must be whole, so a granted batch can never
// fail half-way.
bool freeRecordsReady(std::int64_t n, std::int64_t dronesPerEnemy) {
  const auto& list = enemyFreeList().items();
  if (static_cast<std::int64_t>(list.size()) < n) return false;
  for (std::int64_t i = 0; i < n; ++i) {
    const Enemy* e = list[list.size() - 1 - static_cast<std::size_t>(i)];
    if (e == nullptr) return false;
    if (DamageSourceTable::kCapacity < kPreparedCreditEntries) return false;
    if (static_cast<std::int64_t>(e->SwarmDrones.capacity()) < dronesPerEnemy) return false;
    if (e->EscortDrones.capacity() < 3) return false;
  }
  return true;
}

}  // namespace

std::pair<enemyAdmission, bool> Scene::reserveEnemyAdmissionWithSwarm(
    std::int64_t n, enemyAdmissionDestination dest, std::int64_t droneTotal,
    std::int64_t dronesPerEnemy) {
  const auto refuse = [&](bool drones) {
    ++enemyAdmissionSkipped;
    if (drones) ++swarmDroneAdmissionSkipped;
    return std::pair<enemyAdmission, bool>{{}, false};
  };
  if (n < 0) {
    if (capacityFrozen) return refuse(false);
    return {{}, false};
  }
  if (droneTotal < 0 || dronesPerEnemy < 0 || dronesPerEnemy > kMaxDronesPerEnemy) {
    if (capacityFrozen) return refuse(true);
    return {{}, false};
  }
  const enemyAdmission granted{this, dest, n, droneTotal};
  if (n == 0 || !capacityFrozen) return {granted, true};

  const std::int64_t plan = capacityPlan.Enemies;
  const auto held = static_cast<std::int64_t>(enemies.size() + spawnBuffer.size()) +
                    (boss.pendingEnemy != nullptr ? 1 : 0);
  if (plan <= 0 || plan < n || held > plan - n) return refuse(false);
  const auto room = static_cast<std::size_t>(plan);
  if (enemies.capacity() < room || aliveEnemies.capacity() < room || spawnBuffer.capacity() < room) {
    return refuse(false);
  }
  if (dest == enemyAdmissionDestination::PendingBoss && boss.pendingEnemy != nullptr) {
    return refuse(false);
  }
  if (!freeRecordsReady(n, dronesPerEnemy)) return refuse(false);
  if (droneTotal != 0) {
    const std::int64_t drones = capacityPlan.SwarmDrones;
    if (drones <= 0 || drones < droneTotal || swarmDroneAdmissionUsed > drones - droneTotal ||
        !swarmDroneRoomReady(*this, droneTotal)) {
      return refuse(true);
    }
  }
  return {granted, true};
}

std::pair<enemyAdmission, bool> Scene::reserveEnemyAdmissionForDef(std::int64_t n,
                                                                   enemyAdmissionDestination dest,
                                                                   const data::EnemyDef* def) {
  const std::int64_t perEnemy = def != nullptr ? def->SwarmDroneCount : 0;
  return reserveEnemyAdmissionWithSwarm(n, dest, n * perEnemy, perEnemy);
}

Enemy* enemyAdmission::checkout() {
  if (scene == nullptr || remaining <= 0) base::Fatal("gameplay: enemy checkout without admission");
  --remaining;
  if (!scene->capacityFrozen) return getEnemy();
  Enemy* e = enemyFreeList().Take();
  e->Generation = NextEnemyGeneration();
  return e;
}

Enemy* enemyAdmission::newEnemy(const data::EnemyDef* def, double x, double y, std::int64_t pathID,
                                double waveMult) {
  data::Modifier neutral;
  neutral.EnemyHealthMult = 1;
  neutral.EnemySpeedMult = 1;
  return newEnemyWithExactSwarm(def, x, y, pathID, waveMult, neutral,
                                def != nullptr ? def->SwarmDroneCount : 0);
}

Enemy* enemyAdmission::newEnemyWithExactSwarm(const data::EnemyDef* def, double x, double y,
                                              std::int64_t pathID, double waveMult,
                                              const data::Modifier& mods, std::int64_t exactDrones) {
  if (def != nullptr && exactDrones < def->SwarmDroneCount) {
    base::Fatal("gameplay: exact SwarmDrone count below authored base");
  }
  Enemy* e = checkout();
  const bool frozen = scene->capacityFrozen;
  const bool differs = def != nullptr && def->SwarmDroneCount != exactDrones;
  if (!frozen) {
    initializeEnemyWithModsMode(e, def, x, y, pathID, waveMult, mods, false);
    if (differs) initSwarmDronesMode(e, exactDrones, false);
    return e;
  }
  if (exactDrones < 0 || exactDrones > swarmRemaining) {
    base::Fatal("gameplay: enemy SwarmDrone checkout exceeds admission");
  }
  initializeEnemyWithModsMode(e, def, x, y, pathID, waveMult, mods, true);
  if (differs && !initSwarmDronesMode(e, exactDrones, true)) {
    base::Fatal("gameplay: exact enemy SwarmDrone checkout exceeds prepared arena");
  }
  swarmRemaining -= exactDrones;
  if (exactDrones > 0) {
    if (e->swarmDroneAdmissionOwner != nullptr && e->swarmDroneAdmissionOwner != scene) {
      base::Fatal("gameplay: SwarmDrone owner moved between scenes");
    }
    e->swarmDroneAdmissionOwner = scene;
    scene->swarmDroneAdmissionUsed += exactDrones;
  }
  return e;
}

Enemy* initializeEnemyWithModsMode(Enemy* e, const data::EnemyDef* def, double x, double y,
                                   std::int64_t pathID, double waveMult, const data::Modifier& mods,
                                   bool preparedDrones) {
  const double h = mods.EnemyHealthMult;
  e->Def = def;
  e->Pos = {x, y};
  e->PathID = pathID;
  e->PathIndex = 0;
  e->CoopConvoyProtected = e->CoopRoutePassed = e->CoopRouteCounted = e->CoopRouteAttributed = false;
  e->CoopRouteSeat = 0;

  e->Health = e->MaxHealth = def->Health * waveMult * h;
  e->Shield = e->MaxShield = def->ShieldHealth * waveMult * h;
  e->Armor = e->MaxArmor = def->Armor;
  e->SpeedMult = mods.EnemySpeedMult;
  e->WaveMult = h * waveMult;
  e->SourceWaveNum = 0;
  e->SuppressCompetitiveRewards = false;
  e->Dead = false;

  e->SlowAmount = e->SlowTimer = 0;
  e->SlowSourceTower = nullptr;
  e->InIceStorm = e->GravitySlowed = false;
  e->PermafrostMult = e->MarkedMult = e->MarkedTimer = 0;
  e->PoisonDamage = e->PoisonTimer = 0;
  e->PoisonSourceTower = nullptr;
  e->BurnDamage = e->BurnTimer = 0;
  e->BurnStacks = 0;
  e->BurnSourceTower = nullptr;
  e->ShieldRegenTimer = e->AuraSpeedBuff = 0;
  e->HasWardenShield = e->NearWarden = e->NearMender = false;
  e->VulnerabilityMult = e->VulnerabilityTimer = 0;
  e->ShieldDisrupted = false;
  e->ShieldDisruptTimer = e->AccretionMult = e->AccretionTimer = e->TeslaStunTimer = 0;
  e->Phased = false;

  e->PhaseTimer = def->PhaseInterval > 0 ? def->PhaseInterval : 0;
  e->BlinkForward = true;
  e->Blinking = false;
  e->BlinkTimer = def->BlinkInterval > 0 ? def->BlinkInterval : 0;
  e->BlinkRemain = e->FlightPatternTime = 0;

  // Flyers at different places or on different routes weave out of step.
  e->FlightPhase = std::fmod(x * 0.013 + y * 0.009 + static_cast<double>(pathID) * 0.7,
                             2 * std::numbers::pi);

  e->MotionFacingAngle = e->PrevMotionFacingAngle = 0;
  e->HasMotionFacing = false;
  e->FlightFacingAngle = e->FlightVelX = e->FlightVelY = e->FlightGoalX = e->FlightGoalY = 0;
  e->FlightHasGoal = false;
  e->FlightGoalTimer = 0;
  e->FlightGoalIndex = 0;
  e->FlightDartTimer = e->FlightLingerTimer = 0;
  e->FlightDartSide = 1;
  e->FlightDartIndex = 0;
  e->FlightDartTargetX = e->FlightDartTargetY = 0;
  e->FlightHasDartGoal = false;

  if (def->FlightPattern == data::FlightPattern::Strafe) {
    e->FlightDartSide = base::detmath::Sin(e->FlightPhase * 1.7 + 0.3);
    if (std::abs(e->FlightDartSide) < 0.2) e->FlightDartSide = 0.2;
    e->FlightDartTimer = 0;
  }

  // A bomber's first payload comes early.
  e->PayloadTimer = def->PayloadInterval > 0 ? 0.65 * def->PayloadInterval : 0;

  e->SentinelPinned = false;
  e->SentinelPinnedBy = nullptr;
  e->MPSentinelPinTimer = e->SentinelPinAccum = e->SentinelPinImmunity = 0;
  e->DroneMarked = false;
  e->DroneMarkTimer = e->DroneMarkDmgMult = 0;
  e->DroneSpotted = false;
  e->DroneSpottedMult = 0;
  e->VirusAttached = false;
  e->VirusAoEDamage = e->VirusAoETimer = 0;
  e->VirusSourceTower = nullptr;

  if (def->SpawnMinionInterval > 0) {
    e->MinionSpawnTimer = def->IsBoss ? 1 : def->SpawnMinionInterval / 2;
  }
  if (def->ID == "boss_voidkeeper") e->BossErosionTimer = 8;
  if (def->ID == "boss_nexusprime") e->BossBreachTimer = 12;
  if (def->ID == "boss_titanx") e->BossSlamTimer = 8;

  e->SwarmDrones.clear();
  e->EscortDrones.clear();
  e->EscortTarget = nullptr;
  e->EscortSearchTime = 0;
  if (def->SwarmDroneCount > 0 && !initSwarmDronesMode(e, def->SwarmDroneCount, preparedDrones)) {
    base::Fatal("gameplay: prepared enemy swarm-drone admission invariant violated");
  }

  e->SplashHitTimer = 0;
  e->ChaosEffectType = -1;
  e->ChaosEffectTimer = 0;
  e->CoopLethalSeat = 0;
  e->CoopLethalTowerID = 0;
  e->CoopLethalValid = false;
  e->DamageSources.clear();
  return e;
}

void Scene::commitEnemy(enemyAdmissionDestination dest, Enemy* e) {
  // While armed, appends land in reserved room; admission guaranteed it.
  switch (dest) {
    case enemyAdmissionDestination::Live:
      enemies.push_back(e);
      return;
    case enemyAdmissionDestination::SpawnBuffer:
      spawnBuffer.push_back(e);
      return;
    case enemyAdmissionDestination::PendingBoss:
      if (capacityFrozen && boss.pendingEnemy != nullptr) {
        base::Fatal("gameplay: replacing admitted pending boss");
      }
      boss.pendingEnemy = e;
      return;
  }
  if (capacityFrozen) base::Fatal("gameplay: unknown enemy admission destination");
}

void Scene::rebuildSpatialGrid() {
  enemyGrid.Clear();
  for (const Enemy* e : enemies) {
    if (capacityFrozen) {
      enemyGrid.InsertPrepared(e->Pos.X, e->Pos.Y);
    } else {
      enemyGrid.Insert(e->Pos.X, e->Pos.Y);
    }
  }
}

}  // namespace lq::gameplay
