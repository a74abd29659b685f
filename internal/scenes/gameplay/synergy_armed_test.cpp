// Synergies in an armed encounter: a dense build with pairs, trios and the
// complex synergies, some of them plus, rebuilt after sales and played for
// a while. Nothing allocates once armed, no storage request is refused, and
// one worker and four play the same encounter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/synergy_test_util.h"

namespace lq::gameplay::testing {
namespace {

struct armedRun {
  std::uint64_t saleAllocations = 0;
  std::uint64_t tickAllocations = 0;
  std::uint64_t skipped = 0;
  std::size_t records = 0;
  bool omega = false, deadZone = false;
  std::string digest;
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

  {
    base::testing::AllocationProbe probe;
    scene->sellTower(scene->combat.towers[3]);
    scene->sellTower(scene->combat.towers.back());
    run.saleAllocations = probe.Count();
  }
  (void)scene->MCPStartWave();
  for (int tick = 0; tick < 1200; ++tick) {
    base::testing::AllocationProbe probe;
    (void)scene->Update();
    run.tickAllocations += probe.Count();
  }
  run.skipped = scene->synergyAdmissionSkipped;
  run.digest = scene->MCPStateDigest();
  scene->OnExit();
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

}  // namespace
}  // namespace lq::gameplay::testing
