// Capacity preparation: the encounter's plan is compiled and every growable
// store is brought to it before the first tick.
#include <algorithm>

#include "internal/data/synergies.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

// The core and roguelike achievements whose progress an encounter may touch.
constexpr std::int64_t kAchievementDefinitions = 47 + 15;

// The HUD's number sizes, whose digits are laid out before play.
constexpr std::int64_t kPrewarmedNumericSizes[] = {8, 10, 11, 12, 13, 14, 16, 20};

// Capacity at least max(n, length), contents kept.
template <typename V>
void reserveKeeping(V& v, std::int64_t n) {
  const std::size_t want = std::max(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), v.size());
  if (v.capacity() < want) v.reserve(want);
}

CombatCapacity combatCapacity(const EncounterCapacityPlan& plan) {
  return {plan.Towers, plan.TowerGenerations, plan.Projectiles,
          plan.PoisonClouds, plan.ChainArcs,  plan.Enemies};
}

}  // namespace

CapacityPlanInputs Scene::capacityPlanInputs() const {
  CapacityPlanInputs in;
  in.Waves = waves;
  in.PlacedTowers = static_cast<std::int64_t>(combat.towers.size());
  if (pendingEndlessSnapshot && pendingEndlessSnapshot->Towers) {
    in.SnapshotTowers = static_cast<std::int64_t>(pendingEndlessSnapshot->Towers->size());
  }
  in.Connected = mp.conn != nullptr;
  in.FirstSeatPresent = players[0].has_value();
  for (const auto& seat : players) in.SeatsWithReprise += seat && seat->ownsReprise;
  const auto synergies = data::Synergies();
  in.SynergyDefs = static_cast<std::int64_t>(synergies.size());
  in.MaxTypeRepeatInSynergy = 1;
  for (const data::SynergyDef& def : synergies) {
    for (const data::TowerID& type : def.TowerTypes) {
      const auto repeats = std::count(def.TowerTypes.begin(), def.TowerTypes.end(), type);
      in.MaxTypeRepeatInSynergy = std::max<std::int64_t>(in.MaxTypeRepeatInSynergy, repeats);
    }
  }
  return in;
}

void Scene::prepareEncounterCapacity() {
  presentation->PrewarmEncounterText();
  presentation->PrewarmPauseMenuText();
  presentation->PrewarmNumericText(kPrewarmedNumericSizes);
  capacityPlan = CompileEncounterCapacityPlan(capacityPlanInputs());
  capacityFrozen = false;
  prepareEnemiesAndWavesCapacity();
  reserveKeeping(damageNumbers, capacityPlan.DamageNumbers);
  reserveKeeping(impactEffects, capacityPlan.ImpactEffects);
  reserveKeeping(splashRings, capacityPlan.SplashRings);
  combat.prepareCapacity(combatCapacity(capacityPlan), workerSlots);
  prepareEndlessSnapshotCapacity(capacityPlan);
  prepareProceduralWaveCapacity(capacityPlan);
  prepareEndScreenCapacity(capacityPlan);
  if (auto* progress = dynamic_cast<ProgressCapacityPreparer*>(saveManager)) {
    progress->PrepareProgressCapacity(static_cast<std::int64_t>(dynamicEnemyDefs.size()),
                                      kAchievementDefinitions);
  }
  prewarmGameplayObjectPools(capacityPlan);
  prepareParticles();
  prepareHeroTowerCapacity();
  prepareSynergyCapacity(capacityPlan);
  for (auto* touches : {&activeTouchBuf, &touchIDBuf}) touches->reserve(kTouchCapacity);
  enemyIntro.recentBadge.reserve(data::EnemyTable().size());
  touchIDsBefore.reserve(kTouchCapacity);
  if (drawsFrames) prepareFrameResources();
}

void Scene::armEncounterCapacityFreeze() {
  combat.armCapacityFreeze();
  capacityFreeze.arm(*this);
  capacityFrozen = true;
}

}  // namespace lq::gameplay
