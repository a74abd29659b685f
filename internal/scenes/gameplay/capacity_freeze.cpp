#include "internal/scenes/gameplay/capacity_freeze.h"

#include <cstdint>

#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

template <typename V>
std::int64_t cap(const V& v) {
  return static_cast<std::int64_t>(v.capacity());
}

// The counters, in the order developer tools list them. Each store joins the
// table with the code that owns it; a sampler whose store is absent gives 0.
constexpr CapacityCounterKind kSlice = CapacityCounterKind::SliceCapacity;
constexpr CapacityCounterKind kNested = CapacityCounterKind::NestedSliceCapacity;

const CapacityCounter kCounters[] = {
    {"combat.towers", kSlice, [](const Scene& s) { return cap(s.combat.towers); }},
    {"combat.enemies", kSlice, [](const Scene& s) { return cap(s.enemies); }},
    {"combat.projectiles", kSlice, [](const Scene& s) { return cap(s.combat.projectiles); }},
    {"combat.poison_clouds", kSlice, [](const Scene& s) { return cap(s.combat.poisonClouds); }},
    {"combat.impact_effects", kSlice, [](const Scene& s) { return cap(s.impactEffects); }},
    {"combat.damage_numbers", kSlice, [](const Scene& s) { return cap(s.damageNumbers); }},
    {"combat.chain_arcs", kSlice, [](const Scene& s) { return cap(s.combat.chainArcs); }},
    {"combat.overture_orbitals", kNested,
     [](const Scene& s) {
       std::int64_t sum = overtureOrbitalBufferPoolCapacity();
       bool heroPlaced = false;
       for (const Tower* t : s.combat.towers) {
         sum += cap(t->HeroOrbitProjectiles);
         heroPlaced = heroPlaced || t == s.heroTower;
       }
       if (s.heroTower != nullptr && !heroPlaced) sum += cap(s.heroTower->HeroOrbitProjectiles);
       return sum;
     }},
    {"combat.alive_projectiles", kSlice,
     [](const Scene& s) { return cap(s.combat.aliveProjectiles); }},
    {"pool.free_enemies", kSlice, [](const Scene&) { return cap(enemyFreeList().items()); }},
    {"pool.free_overture_orbitals", kSlice, [](const Scene&) { return cap(orbitalRecordPool().items()); }},
    {"pool.free_damage_numbers", kSlice,
     [](const Scene&) { return cap(damageNumberFreeList().items()); }},
    {"pool.free_impact_effects", kSlice,
     [](const Scene&) { return cap(impactEffectFreeList().items()); }},
    {"waves.procedural_spawns", kSlice, [](const Scene& s) { return cap(s.proceduralWave.Spawns); }},
    {"waves.procedural_boss_defs", kSlice, [](const Scene& s) { return cap(s.proceduralBossDefs); }},
    {"waves.procedural_labels", kSlice, [](const Scene& s) { return cap(s.proceduralWaveLabels); }},
    {"waves.procedural_label_bytes", kSlice,
     [](const Scene& s) { return cap(s.proceduralWaveLabelArena); }},
    {"waves.procedural_clear_labels", kSlice,
     [](const Scene& s) { return cap(s.proceduralWaveClearLabels); }},
    {"waves.procedural_clear_bytes", kSlice,
     [](const Scene& s) { return cap(s.proceduralWaveClearLabelArena); }},
    {"level.paths", kSlice, [](const Scene& s) { return cap(s.paths); }},
    {"level.path_nodes", kNested,
     [](const Scene& s) {
       std::int64_t sum = 0;
       for (const auto& route : s.paths) sum += cap(route);
       return sum;
     }},
    {"level.core_positions", kSlice, [](const Scene& s) { return cap(s.corePositions); }},
    {"level.hazards", kSlice, [](const Scene& s) { return cap(s.hazards); }},
    {"level.waves", kSlice, [](const Scene& s) { return cap(s.waves); }},
    {"level.wave_spawns", kNested,
     [](const Scene& s) {
       std::int64_t sum = 0;
       for (const auto& wave : s.waves) sum += cap(wave.Spawns);
       return sum;
     }},
    {"spatial.hero_query", kSlice, [](const Scene& s) { return cap(s.heroQueryBuf); }},
};

static_assert(std::size(kCounters) <= kCapacitySnapshotSize);

sceneCapacitySnapshot sampleAll(const Scene& scene) {
  sceneCapacitySnapshot snap;
  std::size_t i = 0;
  for (const CapacityCounter& c : kCounters) snap.values[i++] = c.sample(scene);
  return snap;
}

}  // namespace

std::string_view DisplayName(CapacityCounterKind kind) {
  switch (kind) {
    case CapacityCounterKind::SliceCapacity: return "slice_capacity";
    case CapacityCounterKind::NestedSliceCapacity: return "nested_slice_capacity";
    case CapacityCounterKind::ArenaCapacity: return "arena_capacity";
    case CapacityCounterKind::MapCardinality: return "";
  }
  return "";
}

std::span<const CapacityCounter> CapacityCounters() { return kCounters; }

void sceneCapacityFreeze::arm(const Scene& scene) {
  baseline = sampleAll(scene);
  highWater = baseline;
  checks = 0;
  breaches = 0;
  armed = true;
}

std::int64_t sceneCapacityFreeze::observe(const Scene& scene) {
  if (!armed) return 0;
  const sceneCapacitySnapshot now = sampleAll(scene);
  ++checks;
  std::int64_t grown = 0;
  for (std::size_t i = 0; i < std::size(kCounters); ++i) {
    const std::int64_t v = now.values[i];
    if (v > highWater.values[i]) highWater.values[i] = v;
    if (kCounters[i].kind != CapacityCounterKind::MapCardinality && v > baseline.values[i]) ++grown;
  }
  if (grown > 0) ++breaches;
  return grown;
}

}  // namespace lq::gameplay
