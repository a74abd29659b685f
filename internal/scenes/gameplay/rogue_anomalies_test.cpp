#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "internal/data/init.h"
#include "internal/data/modifiers.h"
#include "internal/data/towers.h"
#include "internal/rogue/encounter_config.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::shared_ptr<const rogue::RogueEncounterConfig> Config(std::vector<rogue::AnomalyInstance> anomalies,
                                                          double ascensionCostMult = 0) {
  auto cfg = std::make_shared<rogue::RogueEncounterConfig>();
  cfg->Anomalies = std::move(anomalies);
  if (ascensionCostMult > 0) cfg->AscensionMods = rogue::AscensionMods{.TowerCostMult = ascensionCostMult};
  return cfg;
}

// A scene as encounter entry leaves it, in the given mode and configuration.
void Enter(Scene& s, GameMode mode, std::shared_ptr<const rogue::RogueEncounterConfig> cfg) {
  s.dailyMods = data::NeutralModifier();
  s.gameMode = mode;
  s.rogue.encounterCfg = std::move(cfg);
}

// Each way the encounter can be "in a wave": the surge applies in all four.
enum class WaveState { Calm, Running, SpawnGroups, EnemiesAlive, ClearPending };

void SetWaveState(Scene& s, WaveState w, Enemy* e) {
  s.waveMgr.isActive = w == WaveState::Running;
  s.waveMgr.activeLen = w == WaveState::SpawnGroups ? 1 : 0;
  s.enemies.clear();
  if (w == WaveState::EnemiesAlive) s.enemies.push_back(e);
  s.waveMgr.pendingWaveClear = w == WaveState::ClearPending;
}

// A 100-credit tower at ascension cost 1.25 under surge pricing 1.0: 125
// between waves, ceil(2 x 125) = 250 while a wave is in progress, on the
// sidebar as on the price charged.
TEST(RogueTowerCost, SurgePricingShowsOnTheSidebarWhileAWaveIsInProgress) {
  data::Init();
  const data::TowerDef* beam = data::GetTower("beam");
  ASSERT_NE(beam, nullptr);
  ASSERT_EQ(beam->Cost, 100);
  Scene s;
  Enter(s, GameMode::Rogue, Config({{"surge_pricing", 1.0}}, 1.25));
  s.prepareTowerSidebarTexts();
  const std::array<data::TowerID, 2> list{"pulse", "beam"};
  s.syncTowerSidebarCache(list);
  s.sel.panelScroll = 40;
  Enemy e;
  struct Case {
    WaveState wave;
    const char* cost;
  };
  for (const Case c : {Case{WaveState::Calm, "$125"}, Case{WaveState::Running, "$250"}, Case{WaveState::Calm, "$125"},
                       Case{WaveState::SpawnGroups, "$250"}, Case{WaveState::EnemiesAlive, "$250"},
                       Case{WaveState::ClearPending, "$250"}, Case{WaveState::Calm, "$125"}}) {
    SetWaveState(s, c.wave, &e);
    s.syncTowerSidebarCache(list);
    EXPECT_EQ(s.tc.towerSidebarCosts[1], c.cost) << static_cast<int>(c.wave);
    EXPECT_EQ("$" + std::to_string(s.towerModCost(*beam)), c.cost) << static_cast<int>(c.wave);
  }
  EXPECT_EQ(s.sel.panelScroll, 40);  // a price change keeps the panel where it was
  s.enemies.clear();
}

TEST(RogueTowerCost, SurgeFactorByIntensityModeAndConfiguration) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    GameMode mode;
    std::shared_ptr<const rogue::RogueEncounterConfig> cfg;
    double factor;
    std::int64_t beamCost;  // during the wave
  };
  const Case cases[] = {
      {"intensity 1", GameMode::Rogue, Config({{"surge_pricing", 1.0}}), 2, 200},
      {"clamped to 2", GameMode::Rogue, Config({{"surge_pricing", 5.0}}), 3, 300},
      {"clamped to 0", GameMode::Rogue, Config({{"surge_pricing", -1.0}}), 1, 100},
      {"NaN is no surge", GameMode::Rogue, Config({{"surge_pricing", nan}}), 1, 100},
      {"a third, rounded up", GameMode::Rogue, Config({{"surge_pricing", 0.3333}}), 1.3333, 134},
      {"first entry wins", GameMode::Rogue,
       Config({{"credit_siphon", 0.9}, {"surge_pricing", 0.5}, {"surge_pricing", 2}}), 1.5, 150},
      {"other anomalies", GameMode::Rogue, Config({{"salvage_tariff", 1.0}}), 1, 100},
      {"no configuration", GameMode::Rogue, nullptr, 1, 100},
      {"ascension 1.25", GameMode::Rogue, Config({}, 1.25), 1, 125},
      {"not a roguelike", GameMode::Normal, Config({{"surge_pricing", 1.0}}, 1.25), 1, 100},
  };
  data::Init();
  const data::TowerDef* beam = data::GetTower("beam");
  ASSERT_NE(beam, nullptr);
  for (const Case& c : cases) {
    Scene s;
    Enter(s, c.mode, c.cfg);
    EXPECT_EQ(s.rogueAnomalyTowerCostMult(), 1) << c.name << ": between waves";
    s.waveMgr.isActive = true;
    EXPECT_DOUBLE_EQ(s.rogueAnomalyTowerCostMult(), c.factor) << c.name;
    EXPECT_EQ(s.towerModCost(*beam), c.beamCost) << c.name;
  }
}

TEST(RogueTowerCost, ACostChangeAtAWaveStartAllocatesNothing) {
  data::Init();
  Scene s;
  Enter(s, GameMode::Rogue, Config({{"surge_pricing", 1.0}}, 1.25));
  s.prepareTowerSidebarTexts();
  const std::array<data::TowerID, 3> list{"pulse", "beam", "hero_overture"};
  s.syncTowerSidebarCache(list);
  for (int round = 0; round < 3; ++round) {
    base::testing::AllocationProbe probe;
    s.waveMgr.isActive = true;
    s.syncTowerSidebarCache(list);
    s.waveMgr.isActive = false;
    s.syncTowerSidebarCache(list);
    EXPECT_EQ(probe.Count(), 0u) << round;
  }
  EXPECT_EQ(s.tc.towerSidebarCosts[1], "$125");
}

}  // namespace
}  // namespace lq::gameplay
