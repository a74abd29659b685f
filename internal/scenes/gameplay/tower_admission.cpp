// Where tower records come from and what they are loaded with, and the
// capacity every list of towers and shots is given at encounter entry.
#include <algorithm>

#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/hero_overture.h"
#include "internal/scenes/gameplay/pools.h"

namespace lq::gameplay {
namespace {

constexpr std::int64_t kCloudLimit = 256;
constexpr std::int64_t kChainArcDefault = 64;
// Room for the splash victims one slot lists in a step; a slot that runs out
// lists nothing more and the game thread searches for those hits itself.
constexpr std::size_t kSplashVictimIDs = 32768;

constexpr std::int64_t kPooledTowerWork = 200000;
constexpr std::int64_t kPooledShotWork = 1000000;

}  // namespace

bool towerStepUsesPool(std::int64_t towers, std::int64_t enemies, std::int64_t workerSlots) {
  return workerSlots > 1 && towers * enemies >= kPooledTowerWork;
}

bool projectileStepUsesPool(std::int64_t shots, std::int64_t enemies, std::int64_t workerSlots) {
  return workerSlots > 1 && shots * enemies >= kPooledShotWork;
}

void Combat::prepareCapacity(const CombatCapacity& p, std::int64_t workerSlots) {
  capacityFrozen = false;
  plan = p;
  const std::int64_t arena = std::max(p.towers, p.towerGenerations);
  if (static_cast<std::int64_t>(towerArena.size()) != arena) {
    towerArena = std::vector<Tower>(static_cast<std::size_t>(arena));
  } else {
    for (Tower& t : towerArena) t = Tower{};
  }
  // Each slot keeps room to list every tower a Tempo pulse can reach.
  for (Tower& t : towerArena) t.PulsedTowers.reserve(static_cast<std::size_t>(p.towers));
  towerArenaUsed = 0;
  towerAdmissionSkipped = 0;
  towers.reserve(static_cast<std::size_t>(std::max<std::int64_t>(p.towers, 1)));

  ProjectileAdmission fresh;
  fresh.ensure({.planProjectiles = p.projectiles});
  const auto shots = static_cast<std::size_t>(fresh.projectileAdmissionLimit);
  projectiles.reserve(shots);
  aliveProjectiles.reserve(shots);
  projectileHitResults.reserve(shots);
  projectilePool().Fill(static_cast<std::size_t>(fresh.projectileAdmissionLimit));
  hitSetPool().Fill(kHitSetPoolKeep);
  admission = fresh;

  const std::int64_t clouds = p.poisonClouds > 0 ? p.poisonClouds : kCloudLimit;
  poisonClouds.reserve(static_cast<std::size_t>(clouds));
  cloudPool().Fill(static_cast<std::size_t>(clouds));
  chainArcs.reserve(static_cast<std::size_t>(p.chainArcs > 0 ? p.chainArcs : kChainArcDefault));

  // Every query buffer holds the whole enemy list: a frozen grid answers
  // into reserved room only.
  const auto ids = static_cast<std::size_t>(std::max<std::int64_t>(p.enemies, 0));
  queryResults.reserve(std::max(ids, kWorkerQueryBufferIDs));
  collisionRecords.reserve(std::max(ids, kWorkerQueryBufferIDs));
  for (SlotIDs& list : splashVictims) list.ids.reserve(kSplashVictimIDs);
  workers.Prepare(workerSlots, ids);
  ensureTowerSpatialGrid();
}

void Combat::releaseAll() {
  for (auto* list : {&projectiles, &aliveProjectiles}) {
    for (Projectile* p : *list) releaseProjectile(p);
    list->clear();
  }
  for (PoisonCloud* c : poisonClouds) giveCloud(c);
  poisonClouds.clear();
  chainArcs.clear();
  for (Tower* t : towers) returnOvertureOrbitalBuffer(t);
  towers.clear();
  unfrozenTowers.clear();
  towerGridDirty = true;
}

Tower* Combat::acquireTower(const data::TowerDef* def, double x, double y, data::Modifier mods) {
  if (!capacityFrozen) {
    unfrozenTowers.push_back(std::make_unique<Tower>());
    return initializeTowerWithMods(unfrozenTowers.back().get(), def, {x, y}, std::move(mods));
  }
  const bool full = static_cast<std::int64_t>(towers.size()) >= plan.towers ||
                    towerArenaUsed >= static_cast<std::int64_t>(towerArena.size()) ||
                    towers.size() == towers.capacity();
  if (full) {
    ++towerAdmissionSkipped;
    return nullptr;
  }
  Tower* t = &towerArena[static_cast<std::size_t>(towerArenaUsed++)];
  std::vector<Tower*> pulseRoom = std::move(t->PulsedTowers);
  initializeTowerWithMods(t, def, {x, y}, std::move(mods));
  t->PulsedTowers = std::move(pulseRoom);
  return t;
}

void Combat::setTowerLoadout(std::string_view towerID, towerEncounterLoadout loadout) {
  towerLoadouts.insert_or_assign(data::TowerID(towerID), std::move(loadout));
}

bool Combat::applyPreparedTowerLoadout(Tower* t, std::string_view towerID) {
  auto it = towerLoadouts.find(towerID);
  if (it == towerLoadouts.end() || t == nullptr) return false;
  const towerEncounterLoadout& l = it->second;
  t->ApplySkills(l.skills, l.activeMode);
  t->AvailableModes.clear();
  if (l.availableModes.size() <= kInlineModes) {
    t->AvailableModes.assign(l.availableModes.begin(), l.availableModes.end());
  }
  t->ManualTargetUnlock = l.manualTargeting;
  if (l.manualTargeting) {
    t->TargetingOverride = l.targetMode;
    t->TargetFilter = l.targetFilter;
  }
  return true;
}

PoisonCloud* Combat::acquirePoisonCloud() {
  return acquirePooled(poisonClouds, cloudPool(), capacityFrozen, plan.poisonClouds,
                       static_cast<std::size_t>(kCloudLimit));
}

}  // namespace lq::gameplay
