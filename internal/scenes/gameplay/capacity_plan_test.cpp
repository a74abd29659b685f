#include "internal/scenes/gameplay/capacity_plan.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lq::gameplay {
namespace {

data::WaveDef waveOf(std::vector<std::string> ids) {
  data::WaveDef w;
  for (std::string& id : ids) w.Spawns.push_back({std::move(id), 1, 1, 0});
  return w;
}

// The shipped synergy table: 50 definitions, no type twice in one.
CapacityPlanInputs emptyEncounter() {
  CapacityPlanInputs in;
  in.SynergyDefs = 50;
  return in;
}

TEST(CapacityPlan, EmptyEncounter) {
  EncounterCapacityPlan p = CompileEncounterCapacityPlan(emptyEncounter());
  EXPECT_EQ(p.Towers, 512);
  EXPECT_EQ(p.TowerGenerations, 2048);
  EXPECT_EQ(p.WaveSpawnGroups, 32);
  EXPECT_EQ(p.RepriseWaveSpawns, 32);
  EXPECT_EQ(p.ProceduralBossDefs, 16);
  EXPECT_EQ(p.Synergies, 8192);
  EXPECT_EQ(p.SynergyTowerRefs, 25376);
  EXPECT_EQ(p.SynergyCandidates, 512);
  EXPECT_EQ(p.NexusContributions, 1536);
  EXPECT_EQ(p.RepriseEnemies, 819);
  EXPECT_EQ(p.RepriseTowers, 256);
  EXPECT_EQ(p.OmegaPaths, 0);
  EXPECT_EQ(p.OmegaPathPoints, 0);
  EXPECT_EQ(p.RepriseMazeCells, 0);
  // The constants no rule overwrites, and the fixed sizes.
  EXPECT_EQ(p.Projectiles, 4000);
  EXPECT_EQ(p.HitMaps, 4032);
  EXPECT_EQ(p.Enemies, 8192);
  EXPECT_EQ(p.ProceduralWaves, 800);
  EXPECT_EQ(p.DamageNumbers, 30);
  EXPECT_EQ(p.ImpactEffects, 32);
  EXPECT_EQ(p.OrbitalProjectiles, 32);
  EXPECT_EQ(p.PoisonClouds, 256);
  EXPECT_EQ(p.ChainArcs, 1024);
}

TEST(CapacityPlan, TowerLimitFollowsPlacedTowersAndASnapshot) {
  struct Case {
    std::int64_t placed, snapshot, towers, generations, synergies, repriseTowers;
  };
  for (const Case& c : {Case{600, 0, 600, 2048, 9600, 256}, Case{3000, 0, 3000, 3000, 48000, 256},
                        Case{10, 700, 700, 2048, 11200, 256}}) {
    CapacityPlanInputs in = emptyEncounter();
    in.PlacedTowers = c.placed;
    in.SnapshotTowers = c.snapshot;
    EncounterCapacityPlan p = CompileEncounterCapacityPlan(in);
    EXPECT_EQ(p.Towers, c.towers) << c.placed;
    EXPECT_EQ(p.TowerQueryResults, c.towers);
    EXPECT_EQ(p.TowerGenerations, c.generations);
    EXPECT_EQ(p.Synergies, c.synergies);
    EXPECT_EQ(p.RepriseTowers, c.repriseTowers);
  }
}

TEST(CapacityPlan, RewindSeatsShareTheSnapshotUnlessConnected) {
  CapacityPlanInputs in = emptyEncounter();
  in.FirstSeatPresent = true;
  in.SeatsWithReprise = 2;
  EncounterCapacityPlan p = CompileEncounterCapacityPlan(in);
  EXPECT_EQ(p.RepriseEnemies, 409);
  EXPECT_EQ(p.RepriseTowers, 128);
  in.Connected = true;
  p = CompileEncounterCapacityPlan(in);
  EXPECT_EQ(p.RepriseEnemies, 819);
  EXPECT_EQ(p.RepriseTowers, 256);
  // Seat states without a rewind still count as one seat.
  in.Connected = false;
  in.SeatsWithReprise = 0;
  EXPECT_EQ(CompileEncounterCapacityPlan(in).RepriseEnemies, 819);
}

TEST(CapacityPlan, WavesSizeSpawnGroupsAndProceduralBosses) {
  std::vector<data::WaveDef> waves = {
      waveOf({"basic", "rogue_protocol", "rogue_protocol"}), waveOf({"fast"}),
      waveOf({"rogue_protocol"}), waveOf({"tank", "rogue_protocol"})};
  data::WaveDef big;
  for (int i = 0; i < 40; ++i) big.Spawns.push_back({"basic", 1, 1, 0});
  waves.push_back(big);
  CapacityPlanInputs in = emptyEncounter();
  in.Waves = waves;
  EncounterCapacityPlan p = CompileEncounterCapacityPlan(in);
  EXPECT_EQ(p.ProceduralBossDefs, 19);
  EXPECT_EQ(p.WaveSpawnGroups, 40);
  EXPECT_EQ(p.RepriseWaveSpawns, 40);
}

TEST(CapacityPlan, RouteEditingBossNeedsItsRouteBank) {
  struct Case {
    bool appears;
    std::int64_t routes, points, paths, bank;
  };
  for (const Case& c : {Case{true, 1, 10, 5, 25}, Case{true, 3, 90, 5, 94}, Case{true, 7, 10, 7, 25},
                        Case{false, 3, 90, 0, 0}}) {
    CapacityPlanInputs in = emptyEncounter();
    in.Omega = {c.appears, c.routes, c.points};
    EncounterCapacityPlan p = CompileEncounterCapacityPlan(in);
    EXPECT_EQ(p.OmegaPaths, c.paths) << c.routes;
    EXPECT_EQ(p.OmegaPathPoints, c.bank) << c.routes;
  }
}

TEST(CapacityPlan, MazeCellsAndRepeatedSynergyTypes) {
  CapacityPlanInputs in = emptyEncounter();
  in.MazeCells = 21 * 12;
  in.MaxTypeRepeatInSynergy = 2;
  EncounterCapacityPlan p = CompileEncounterCapacityPlan(in);
  EXPECT_EQ(p.RepriseMazeCells, 252);
  EXPECT_EQ(p.SynergyCandidates, 1024);
}

}  // namespace
}  // namespace lq::gameplay
