#include "internal/scenes/gameplay/capacity_plan.h"

#include <algorithm>

namespace lq::gameplay {
namespace {

// The enemy ID by which an authored wave calls up a procedural boss.
constexpr std::string_view kRogueProtocolMarker = "rogue_protocol";

std::int64_t largestWave(std::span<const data::WaveDef> waves) {
  std::int64_t g = 0;
  for (const data::WaveDef& w : waves) g = std::max(g, static_cast<std::int64_t>(w.Spawns.size()));
  return g;
}

std::int64_t wavesWithProceduralBoss(std::span<const data::WaveDef> waves) {
  std::int64_t r = 0;
  for (const data::WaveDef& w : waves) {
    r += std::any_of(w.Spawns.begin(), w.Spawns.end(), [](const data::WaveSpawn& s) {
      return s.EnemyID == kRogueProtocolMarker;
    });
  }
  return r;
}

std::int64_t seats(const CapacityPlanInputs& in) {
  if (in.Connected || !in.FirstSeatPresent) return 1;
  return std::max<std::int64_t>(1, in.SeatsWithReprise);
}

}  // namespace

OmegaRouteCapacity omegaPathCapacityRequirement(const OmegaRouteInputs& in) {
  if (!in.BossCanAppear) return {};
  std::int64_t points = in.Routes > 1 ? in.RoutePoints + 2 * (in.Routes - 1) : in.RoutePoints;
  return {std::max<std::int64_t>(in.Routes, 5), std::max<std::int64_t>(25, points)};
}

EncounterCapacityPlan CompileEncounterCapacityPlan(const CapacityPlanInputs& in) {
  EncounterCapacityPlan plan;
  const std::int64_t g = std::max<std::int64_t>(32, largestWave(in.Waves));
  plan.WaveSpawnGroups = plan.RepriseWaveSpawns = g;
  plan.ProceduralBossDefs = 16 + wavesWithProceduralBoss(in.Waves);

  const std::int64_t x = std::max({std::int64_t{512}, in.PlacedTowers, in.SnapshotTowers});
  plan.Towers = plan.TowerQueryResults = x;
  plan.TowerGenerations = std::max<std::int64_t>(2048, x);

  const std::int64_t n = seats(in);
  plan.RepriseEnemies = std::max<std::int64_t>(1, 819 / n);
  plan.RepriseTowers = std::max<std::int64_t>(1, std::min<std::int64_t>(x, 256) / n);
  plan.RepriseMazeCells = in.MazeCells;

  const OmegaRouteCapacity omega = omegaPathCapacityRequirement(in.Omega);
  plan.OmegaPaths = omega.Paths;
  plan.OmegaPathPoints = omega.Points;

  const std::int64_t synergies = std::max<std::int64_t>(64, 16 * x);
  plan.Synergies = synergies;
  plan.SynergyTowerRefs = 16 * in.SynergyDefs + 3 * synergies;
  plan.SynergyCandidates = x * std::max<std::int64_t>(1, in.MaxTypeRepeatInSynergy);
  plan.NexusContributions = 3 * x;

  plan.Enemies = 8192;
  plan.Projectiles = 4000;
  plan.HitMaps = 4032;
  plan.ProceduralWaves = 800;
  plan.SpawnBurst = 8192;
  plan.SwarmDrones = 4096;
  plan.QueryResults = 8192;
  plan.CoreBreaches = 8192;
  plan.PoisonClouds = 256;
  return plan;
}

}  // namespace lq::gameplay
