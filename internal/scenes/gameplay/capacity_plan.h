// The encounter's capacity plan: the most towers, enemies, shots, effects,
// synergy records, route points and rewind entries one encounter may hold.
// Stage entry compiles it once, sizes every list, buffer, grid and pool from
// it, and then forbids growth beyond it, so that play never allocates.
#pragma once

#include <cstdint>
#include <span>

#include "internal/data/waves.h"

namespace lq::gameplay {

struct EncounterCapacityPlan {
  std::int64_t Towers = 0;
  std::int64_t TowerGenerations = 0;
  std::int64_t Enemies = 0;
  std::int64_t Projectiles = 0;
  std::int64_t OrbitalProjectiles = 32;
  std::int64_t HitMaps = 0;
  std::int64_t ActiveWaves = 6;
  std::int64_t WaveSpawnGroups = 0;
  std::int64_t ProceduralWaves = 0;
  std::int64_t ProceduralBossDefs = 0;
  std::int64_t SpawnBurst = 0;
  std::int64_t SwarmDrones = 0;
  std::int64_t QueryResults = 0;
  std::int64_t TowerQueryResults = 0;
  std::int64_t DamageNumbers = 30;
  std::int64_t CoreBreaches = 0;
  std::int64_t PoisonClouds = 0;
  std::int64_t ImpactEffects = 32;
  std::int64_t SplashRings = 64;
  std::int64_t ChainArcs = 1024;
  std::int64_t Synergies = 0;
  std::int64_t SynergyTowerRefs = 0;
  std::int64_t SynergyCandidates = 0;
  std::int64_t NexusContributions = 0;
  std::int64_t ProfileBytes = 256;
  std::int64_t OmegaPaths = 0;
  std::int64_t OmegaPathPoints = 0;
  std::int64_t RepriseEnemies = 0;
  std::int64_t RepriseTowers = 0;
  std::int64_t RepriseClouds = 64;
  std::int64_t RepriseActiveWaves = 6;
  std::int64_t RepriseWaveSpawns = 0;
  std::int64_t RepriseFirewalls = 16;
  std::int64_t RepriseBoostZones = 16;
  std::int64_t RepriseDaCapoGates = 16;
  std::int64_t RepriseMazeCells = 0;

  friend bool operator==(const EncounterCapacityPlan&, const EncounterCapacityPlan&) = default;
};

// Whether and where the route-editing boss can reshape the routes.
struct OmegaRouteInputs {
  bool BossCanAppear = false;  // active boss, a live enemy, or in a wave with a positive count
  std::int64_t Routes = 0;
  std::int64_t RoutePoints = 0;  // all routes together
};

// What the plan is compiled from: the encounter as stage entry has built it.
struct CapacityPlanInputs {
  std::span<const data::WaveDef> Waves;
  std::int64_t PlacedTowers = 0;
  std::int64_t SnapshotTowers = 0;  // towers of a pending endless run, 0 without one
  bool Connected = false;           // a peer connection is open
  bool FirstSeatPresent = false;    // the scene holds seat records
  std::int64_t SeatsWithReprise = 0;
  std::int64_t MazeCells = 0;  // 0 without a maze grid
  OmegaRouteInputs Omega;
  std::int64_t SynergyDefs = 0;          // synergy definitions in the catalogue
  std::int64_t MaxTypeRepeatInSynergy = 1;  // most times one type occurs in one definition
};

// The route bank the route-editing boss needs: (paths, points).
struct OmegaRouteCapacity {
  std::int64_t Paths = 0;
  std::int64_t Points = 0;
};
OmegaRouteCapacity omegaPathCapacityRequirement(const OmegaRouteInputs& in);

// Pure: the same inputs give the same plan.
EncounterCapacityPlan CompileEncounterCapacityPlan(const CapacityPlanInputs& in);

}  // namespace lq::gameplay
