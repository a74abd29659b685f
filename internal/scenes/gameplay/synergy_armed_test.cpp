// Synergies in an armed encounter: a dense build with pairs, trios and the
// complex synergies, some of them plus, rebuilt after sales and played for
// a while. Nothing allocates once armed, no storage request is refused, and
// one worker and four play the same encounter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/music_input.h"
#include "internal/scenes/gameplay/synergy_test_util.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay::testing {
namespace {

// What every armed run records: a sale of two towers, then a wave of 1,200
// ticks.
struct armedPlay {
  std::uint64_t saleAllocations = 0;
  std::uint64_t tickAllocations = 0;
  std::uint64_t skipped = 0;
  std::string digest;
};

std::uint64_t sellCounted(Scene& s, Tower* a, Tower* b) {
  base::testing::AllocationProbe probe;
  s.sellTower(a);
  s.sellTower(b);
  return probe.Count();
}

// Starts a wave, plays 1,200 ticks counting their allocations, and leaves.
void playAWaveAndLeave(Scene& s, armedPlay& run) {
  (void)s.MCPStartWave();
  for (int tick = 0; tick < 1200; ++tick) {
    base::testing::AllocationProbe probe;
    (void)s.Update();
    run.tickAllocations += probe.Count();
  }
  run.skipped = s.synergyAdmissionSkipped;
  run.digest = s.MCPStateDigest();
  s.OnExit();
}

struct armedRun : armedPlay {
  std::size_t records = 0;
  bool omega = false, deadZone = false;
};

// Every standard type on a ring (the Omega's group), and a second ring of
// the Dead Zone's four beside it.
void placeDenseBuild(Scene& s) {
  const auto& omega = data::GetSynergyByID("omega_protocol")->TowerTypes;
  for (std::size_t i = 0; i < omega.size(); ++i) {
    const double a = 2 * M_PI * static_cast<double>(i) / static_cast<double>(omega.size());
    const data::TowerDef* def = data::GetTower(omega[i]);
    s.placeTowerCore(def, 700 + 105 * std::cos(a), 500 + 105 * std::sin(a), 0);
  }
  const char* deadZone[] = {"gravity", "slowing", "poison", "sentinel"};
  for (int i = 0; i < 4; ++i) {
    s.placeTowerCore(data::GetTower(deadZone[i]), 1100 + 60 * (i % 2), 500 + 60 * (i / 2), 0);
  }
}

armedRun playArmed(std::int64_t workers) {
  armedRun run;
  SynergySaves saves;
  for (const data::SynergyDef& def : data::Synergies()) saves.seen.insert(def.ID);
  saves.xp["omega_protocol"] = 400;
  saves.xp["barrage_protocol"] = 175;
  auto scene = std::make_unique<Scene>();
  scene->SetSaveManager(&saves);
  scene->SetLevel(2);
  scene->mcpForcedSeed = 77;
  scene->forcedWorkerSlots = workers;
  scene->mcpSkipBriefing = true;
  scene->OnEnter();
  EXPECT_TRUE(scene->capacityFrozen);
  scene->currency = 1'000'000;
  placeDenseBuild(*scene);
  run.records = scene->activeSynergies.size();
  run.omega = scene->complexSynergyFlags.OmegaActive;
  run.deadZone = scene->complexSynergyFlags.DeadZoneActive;

  run.saleAllocations = sellCounted(*scene, scene->combat.towers[3], scene->combat.towers.back());
  playAWaveAndLeave(*scene, run);
  return run;
}

class SynergyArmed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
};

TEST_F(SynergyArmed, RebuildsAndTicksAllocateNothingAndWorkerCountsAgree) {
  const armedRun one = playArmed(1);
  EXPECT_TRUE(one.omega);
  EXPECT_TRUE(one.deadZone);
  EXPECT_GT(one.records, 20u);
  EXPECT_EQ(one.saleAllocations, 0u);
  EXPECT_EQ(one.tickAllocations, 0u);
  EXPECT_EQ(one.skipped, 0u);
  const armedRun four = playArmed(4);
  EXPECT_EQ(four.saleAllocations, 0u);
  EXPECT_EQ(four.tickAllocations, 0u);
  EXPECT_EQ(one.digest, four.digest);
}

// Every complex synergy in its plus form, the heroes one at a time at their
// top level, and a scripted stream of music reads.
struct heroArmedRun : armedPlay {
  bool everyComplex = false;
};

void placeGroup(Scene& s, std::string_view id, double x, double y) {
  const auto& types = data::GetSynergyByID(id)->TowerTypes;
  for (std::size_t i = 0; i < types.size(); ++i) {
    s.placeTowerCore(data::GetTower(types[i]), x + 60 * static_cast<double>(i % 2), y + 60 * static_cast<double>(i / 2),
                     0);
  }
}

heroArmedRun playEveryComplexWithHero(std::int64_t workers, std::string_view hero) {
  heroArmedRun run;
  SynergySaves saves;
  for (const data::SynergyDef& def : data::Synergies()) {
    saves.seen.insert(def.ID);
    if (def.IsComplex) saves.xp[def.ID] = 175;
  }
  saves.xp["omega_protocol"] = 400;
  std::vector<MusicReadRow> rows;
  for (std::uint32_t tick = 1; tick < 1200; tick += 20) {
    rows.push_back({.Tick = tick, .Reads = {.Beat = true, .Bass = 0.5, .Mid = 0.25, .Treble = 0.75}});
    rows.push_back({.Tick = tick + 1, .Reads = {.Bass = 0.2, .Mid = 0.1, .Treble = 0.3}});
  }
  TableMusicInput music(rows);
  auto scene = std::make_unique<Scene>();
  scene->SetSaveManager(&saves);
  scene->SetLevel(2);
  scene->mcpForcedSeed = 77;
  scene->forcedWorkerSlots = workers;
  scene->mcpSkipBriefing = true;
  scene->OnEnter();
  scene->SetMusicInput(&music);
  scene->currency = 1'000'000;
  placeDenseBuild(*scene);
  placeGroup(*scene, "extinction_event", 300, 300);
  placeGroup(*scene, "perpetual_engine", 300, 800);
  placeGroup(*scene, "convergence_beam", 1400, 800);
  for (Tower* t : scene->combat.towers) {
    if (t->Def->ID == "slowing" && t->Pos.X >= 1400) t->ActiveMode = ParseTowerMode("freeze_ray").first;
  }
  Tower* h = scene->placeTowerCore(data::GetTower(hero), 900, 700, 0);
  h->HeroLevel = 20;
  h->recalculateStats();
  Tower* spareA = scene->placeTowerCore(data::GetTower("rapid"), 200, 200, 0);
  Tower* spareB = scene->placeTowerCore(data::GetTower("pulse"), 1500, 200, 0);
  const complexSynergyState& c = scene->complexSynergyFlags;

  run.saleAllocations = sellCounted(*scene, spareA, spareB);
  run.everyComplex =
      c.ExtinctionActive && c.DeadZoneActive && c.PerpetualActive && c.OmegaActive && c.ConvergenceActive;
  playAWaveAndLeave(*scene, run);
  return run;
}

class SynergyArmedHeroes : public SynergyArmed, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(SynergyArmedHeroes, EveryComplexSynergyAndTheHeroAllocateNothingAndWorkerCountsAgree) {
  const heroArmedRun one = playEveryComplexWithHero(1, GetParam());
  EXPECT_TRUE(one.everyComplex);
  EXPECT_EQ(one.saleAllocations, 0u);
  EXPECT_EQ(one.tickAllocations, 0u);
  EXPECT_EQ(one.skipped, 0u);
  const heroArmedRun four = playEveryComplexWithHero(4, GetParam());
  EXPECT_EQ(four.tickAllocations, 0u);
  EXPECT_EQ(one.digest, four.digest);
}

INSTANTIATE_TEST_SUITE_P(Heroes, SynergyArmedHeroes,
                         ::testing::Values("hero_overture", "hero_adagio", "hero_staccato", "hero_crescendo",
                                           "hero_cacophony"));

}  // namespace
}  // namespace lq::gameplay::testing
